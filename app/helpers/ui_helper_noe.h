#pragma once

#include <QString>

#include <concepts>
#include <optional>

// The presence tests every screen uses before showing a value. "None" is a
// null QString for texts and an empty std::optional for lists and maps; since
// none and empty give the same answer, plain lists and maps are taken too.
namespace UIHelper {

namespace detail {

// Lists and maps of any kind: QList, QStringList, std::vector, QMap, QHash,
// QVariantMap and tk::Json, whose empty() is also true for JSON null.
template<typename Collection>
concept Emptiable = requires(const Collection& collection)
{
    {
        collection.empty()
        } -> std::convertible_to<bool>;
};

} // namespace detail

// True for a null or empty text and for one of only white space.
[[nodiscard]] bool isStringNOE(const QString& text);

template<detail::Emptiable List>
[[nodiscard]] bool isListNOE(const List& list)
{
    return list.empty();
}

template<detail::Emptiable List>
[[nodiscard]] bool isListNOE(const std::optional<List>& list)
{
    return !list.has_value() || list->empty();
}

template<detail::Emptiable Map>
[[nodiscard]] bool isMapNOE(const Map& map)
{
    return map.empty();
}

template<detail::Emptiable Map>
[[nodiscard]] bool isMapNOE(const std::optional<Map>& map)
{
    return !map.has_value() || map->empty();
}

} // namespace UIHelper
