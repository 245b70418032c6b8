#include "platform/firebase/database/value_rules.h"

#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/append_member.h"
#include "platform/firebase/database/database_path.h"
#include "platform/firebase/database/tree_node.h"

#include <cmath>

namespace firebase {
namespace {

constexpr char kPlaceholderKey[] = ".sv";

[[noreturn]] void invalidValue(const QString& why)
{
    throw DatabaseException(QStringLiteral("invalid-value"), why);
}

bool isPlaceholder(const tk::Json& value)
{
    return value.is_object() && value.size() == 1 && value.contains(kPlaceholderKey);
}

void validatePlaceholder(const tk::Json& placeholder)
{
    const tk::Json& kind = placeholder.at(kPlaceholderKey);
    if (kind == "timestamp")
        return;
    if (kind.is_object() && kind.size() == 1 && kind.contains("increment") && kind.at("increment").is_number())
        return;
    invalidValue(QStringLiteral("a server value is {\".sv\": \"timestamp\"} or {\".sv\": {\"increment\": n}}"));
}

const TreeNode* childOf(const TreeNode* node, const std::string& key)
{
    if (!node)
        return nullptr;
    const auto found = node->children().find(ChildKey(key));
    return found == node->children().end() ? nullptr : &found->second;
}

tk::Json resolvedPlaceholder(const tk::Json& placeholder, const TreeNode* existing, qint64 nowMs)
{
    const tk::Json& kind = placeholder.at(kPlaceholderKey);
    if (kind.is_string())
        return nowMs;
    const tk::Json& delta = kind.at("increment");
    const tk::Json* stored =
        existing && existing->isLeaf() && existing->leaf().is_number() ? &existing->leaf() : nullptr;
    if (!stored)
        return delta;
    if (stored->is_number_float() || delta.is_number_float())
        return stored->get<double>() + delta.get<double>();
    return stored->get<qint64>() + delta.get<qint64>();
}

} // namespace

void validateValue(const tk::Json& value, qsizetype depth)
{
    if (depth > DatabasePath::kMaxDepth)
        invalidValue(QStringLiteral("values may nest at most %1 levels below the root").arg(DatabasePath::kMaxDepth));
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        invalidValue(QStringLiteral("numbers must be finite"));
    if (isPlaceholder(value)) {
        validatePlaceholder(value);
        return;
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (const QString problem = DatabasePath::keyProblem(QString::fromStdString(key)); !problem.isEmpty())
                invalidValue(problem);
            validateValue(member, depth + 1);
        }
    } else if (value.is_array()) {
        for (const tk::Json& member : value)
            validateValue(member, depth + 1);
    }
}

tk::Json resolveServerValues(const tk::Json& value, const TreeNode* existing, qint64 nowMs)
{
    if (isPlaceholder(value))
        return resolvedPlaceholder(value, existing, nowMs);
    if (value.is_object()) {
        tk::Json resolved = tk::Json::object();
        for (const auto& [key, member] : value.items())
            appendMember(resolved, key, resolveServerValues(member, childOf(existing, key), nowMs));
        return resolved;
    }
    if (value.is_array()) {
        tk::Json resolved = tk::Json::array();
        for (std::size_t index = 0; index < value.size(); ++index)
            resolved.push_back(resolveServerValues(value[index], childOf(existing, std::to_string(index)), nowMs));
        return resolved;
    }
    return value;
}

} // namespace firebase
