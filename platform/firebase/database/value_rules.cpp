/*
 * Checks values before they are written and replaces server-value placeholders with concrete ones.
 * validateValue() has to run first: resolveServerValues() relies on the placeholder shapes it let
 * through and does not check them again. Both walk the JSON recursively, and the second walks the
 * stored tree alongside, so that each increment finds the number at its own location.
 */
#include "platform/firebase/database/value_rules.h"

#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/append_member.h"
#include "platform/firebase/database/database_path.h"
#include "platform/firebase/database/tree_node.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace firebase {
namespace {

constexpr char kPlaceholderKey[] = ".sv";

[[noreturn]] void invalidValue(const QString& why)
{
    throw DatabaseException(QStringLiteral("invalid-value"), why);
}

// An object with ".sv" and a second member is no placeholder; it is treated as ordinary data and
// its keys are checked like others.
bool isPlaceholder(const tk::Json& value)
{
    return value.is_object() && value.size() == 1 && value.contains(kPlaceholderKey);
}

void validatePlaceholder(const tk::Json& placeholder)
{
    const tk::Json& kind = placeholder.at(kPlaceholderKey);
    if (kind == "timestamp")
        return;
    // A delta that is no finite number would store null (JSON has no NaN).
    if (kind.is_object() && kind.size() == 1 && kind.contains("increment") && kind.at("increment").is_number() &&
        (!kind.at("increment").is_number_float() || std::isfinite(kind.at("increment").get<double>())))
        return;
    invalidValue(QStringLiteral("a server value is {\".sv\": \"timestamp\"} or {\".sv\": {\"increment\": n}}"));
}

// Passes a null node on, so the walk can go deeper than what is stored; below that point
// increments find no number.
const TreeNode* childOf(const TreeNode* node, const std::string& key)
{
    if (!node)
        return nullptr;
    const auto found = node->children().find(ChildKey(key));
    return found == node->children().end() ? nullptr : &found->second;
}

// A JSON integer that fits in 64 signed bits; JSON reads a non-negative one
// as unsigned, which may lie beyond.
std::optional<qint64> incrementOperand(const tk::Json& number)
{
    // Tested first because is_number_integer() is true for unsigned numbers as well, and reading
    // one above the signed maximum as qint64 would wrap to a negative.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value);
    }
    if (number.is_number_integer())
        return number.get<qint64>();
    return std::nullopt;
}

tk::Json resolvedPlaceholder(const tk::Json& placeholder, const TreeNode* existing, qint64 nowMs)
{
    const tk::Json& kind = placeholder.at(kPlaceholderKey);
    // validatePlaceholder() admits no string but "timestamp", so any string here means the time.
    if (kind.is_string())
        return nowMs;
    const tk::Json& delta = kind.at("increment");
    const tk::Json* stored =
        existing && existing->isLeaf() && existing->leaf().is_number() ? &existing->leaf() : nullptr;
    if (!stored)
        return delta;
    // The service counts in 64-bit integers and goes over to a double where
    // the sum leaves that range (or a stored number is beyond it already).
    const std::optional<qint64> a = incrementOperand(*stored);
    const std::optional<qint64> b = incrementOperand(delta);
    qint64 sum = 0;
    // Stored 5 plus 3 gives the integer 8. Stored 1.5 plus 2 has no integer operand and gives 3.5
    // below, as does a sum that overflows: 9223372036854775807 plus 1 becomes a double.
    if (a && b && !__builtin_add_overflow(*a, *b, &sum))
        return sum;
    return stored->get<double>() + delta.get<double>();
}

} // namespace

// `depth` is the level `value` itself sits at; each object member or array element is one further
// down. Throwing before the descent also bounds the recursion.
void validateValue(const tk::Json& value, qsizetype depth)
{
    if (depth > DatabasePath::kMaxDepth)
        invalidValue(QStringLiteral("values may nest at most %1 levels below the root").arg(DatabasePath::kMaxDepth));
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        invalidValue(QStringLiteral("numbers must be finite"));
    // Has to precede the object branch, which would put ".sv" through the key check. Returning
    // here also means a placeholder's inside adds no depth.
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

// `existing` is the stored node at the same location, or null. With a/b stored as 3, an increment
// of 2 at a/b resolves to 5. All timestamps of one call get the same `nowMs`.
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
        // Stored lists are children named "0", "1" and so on, so an element's index is its key in
        // the tree.
        for (std::size_t index = 0; index < value.size(); ++index)
            resolved.push_back(resolveServerValues(value[index], childOf(existing, std::to_string(index)), nowMs));
        return resolved;
    }
    return value;
}

} // namespace firebase
