/*
 * Keeps a database value as a tree in which each node is empty, a leaf or a parent, but not leaf
 * and parent at once. fromJson() and set() hold to this by leaving out empty children and clearing
 * the leaf before a child is added. The path overloads turn a path into ChildKeys and hand on to
 * the span ones.
 */
#include "platform/firebase/database/tree_node.h"

#include "platform/firebase/database/append_member.h"

#include <QCryptographicHash>

namespace firebase {

TreeNode TreeNode::fromJson(const tk::Json& value)
{
    TreeNode node;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            TreeNode child = fromJson(member);
            if (!child.isEmpty())
                node.m_children.emplace(ChildKey(key), std::move(child));
        }
    } else if (value.is_array()) {
        // A null element leaves a gap and the others keep their index: ["a", null, "b"] is stored
        // under "0" and "2".
        for (std::size_t index = 0; index < value.size(); ++index) {
            TreeNode child = fromJson(value[index]);
            if (!child.isEmpty())
                node.m_children.emplace(ChildKey(std::to_string(index)), std::move(child));
        }
    } else {
        node.m_leaf = value;
    }
    return node;
}

tk::Json TreeNode::toJson() const
{
    if (isLeaf())
        return m_leaf;
    if (m_children.empty())
        return nullptr;
    tk::Json object = tk::Json::object();
    for (const auto& [key, child] : m_children)
        appendMember(object, key.name(), child.toJson());
    return object;
}

// An empty path gives this node; a path leading below a leaf gives nullptr, as a leaf has no
// children. The result points into the tree, so a later set() can invalidate it.
const TreeNode* TreeNode::find(std::span<const ChildKey> path) const
{
    const TreeNode* node = this;
    for (const ChildKey& key : path) {
        const auto found = node->m_children.find(key);
        if (found == node->m_children.end())
            return nullptr;
        node = &found->second;
    }
    return node;
}

const TreeNode* TreeNode::find(const DatabasePath& path) const
{
    return find(childKeys(path));
}

void TreeNode::set(const DatabasePath& path, TreeNode value)
{
    set(childKeys(path), std::move(value));
}

void TreeNode::set(std::span<const ChildKey> path, TreeNode&& value)
{
    if (path.empty()) {
        *this = std::move(value);
        return;
    }
    auto found = m_children.find(path.front());
    if (found == m_children.end()) {
        // Removing something that is not there must change nothing, neither creating parents nor
        // clearing a leaf on the way.
        if (value.isEmpty())
            return;
        m_leaf = nullptr;
        found = m_children.emplace(path.front(), TreeNode()).first;
    }
    found->second.set(path.subspan(1), std::move(value));
    // Runs at each level as the recursion returns, so removing a/b/c also removes b and a when
    // they held nothing else.
    if (found->second.isEmpty())
        m_children.erase(found);
}

QByteArray TreeNode::hash() const
{
    // toJson() walks the children in key order, so the digest does not depend on the order of
    // earlier writes. An empty node hashes the text "null".
    const std::string text = toJson().dump();
    return QCryptographicHash::hash(QByteArrayView(text.data(), qsizetype(text.size())), QCryptographicHash::Sha1)
        .toBase64();
}

std::vector<ChildKey> childKeys(const DatabasePath& path)
{
    std::vector<ChildKey> keys;
    keys.reserve(std::size_t(path.keys().size()));
    for (const QString& key : path.keys())
        keys.emplace_back(key);
    return keys;
}

} // namespace firebase
