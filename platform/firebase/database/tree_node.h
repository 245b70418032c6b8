#pragma once

#include "platform/firebase/database/child_key.h"
#include "platform/firebase/database/database_path.h"

#include "toolkit/json/json.h"

#include <QByteArray>

#include <map>
#include <span>
#include <vector>

namespace firebase {

// A value as the database stores it: a leaf (boolean, number or string) or
// children in key order. There are no arrays (a list is stored under the keys
// "0", "1", ...), no nulls and no empty objects: writing either removes the
// location, and a node whose last child goes is gone too.
class TreeNode final {
public:
    using Children = std::map<ChildKey, TreeNode, ChildKeyLess>;

    // An empty node: no value.
    TreeNode() = default;

    // The stored form of `value`. Server-value placeholders must have been
    // resolved and keys validated before (see value_rules.h).
    [[nodiscard]] static TreeNode fromJson(const tk::Json& value);
    // Objects with their members in key order; null when empty.
    [[nodiscard]] tk::Json toJson() const;

    [[nodiscard]] bool isEmpty() const { return m_leaf.is_null() && m_children.empty(); }
    [[nodiscard]] bool isLeaf() const { return !m_leaf.is_null(); }
    // Null unless this is a leaf.
    [[nodiscard]] const tk::Json& leaf() const { return m_leaf; }
    [[nodiscard]] const Children& children() const { return m_children; }

    // The node at `path` below this one, or nullptr when there is none.
    [[nodiscard]] const TreeNode* find(std::span<const ChildKey> path) const;
    [[nodiscard]] const TreeNode* find(const DatabasePath& path) const;

    // Replaces what is at `path` with `value`; an empty value removes it.
    // Writing below a leaf replaces the leaf.
    void set(const DatabasePath& path, TreeNode value);

    // A digest of the content, the ETag of conditional writes.
    [[nodiscard]] QByteArray hash() const;

    bool operator==(const TreeNode&) const = default;

private:
    void set(std::span<const ChildKey> path, TreeNode&& value);

    tk::Json m_leaf;
    Children m_children;
};

// The keys of `path` in stored form, for repeated lookups.
[[nodiscard]] std::vector<ChildKey> childKeys(const DatabasePath& path);

} // namespace firebase
