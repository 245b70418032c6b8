/*
 * Maps a stored value to its kind and a kind to its wording; the mapping rests on ValueKind and
 * Value sharing one order.
 */
#include "platform/preferences/value_kind.h"

#include <cstddef>
#include <type_traits>

namespace preferences {

// These stop the build when either order changes, since kindOf() casts the index directly: a bool
// has index 1, which is ValueKind::Bool.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueKind::Text), Value>, QString>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueKind::Bool), Value>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueKind::Integer), Value>, qint64>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ValueKind::TextList), Value>, QStringList>);

ValueKind kindOf(const Value& value)
{
    return static_cast<ValueKind>(value.index());
}

std::string_view kindName(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Text:
        return "a text";
    case ValueKind::Bool:
        return "a bool";
    case ValueKind::Integer:
        return "an integer";
    case ValueKind::TextList:
        return "a list of texts";
    }
    // Reached just by a number cast to ValueKind that matches no enumerator.
    return "an unknown kind";
}

} // namespace preferences
