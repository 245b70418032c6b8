#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// The name and wire text of each value of an enumeration whose values arrive
// from the server as fixed texts, in a table indexed by the value's position.
struct WireNames {
    const char* name;
    const char* wireText;
};

template<typename Enum, std::size_t Count>
[[nodiscard]] const WireNames& wireNamesOf(const std::array<WireNames, Count>& table, Enum value)
{
    return table[static_cast<std::size_t>(value)];
}

// The first value, in declaration order, whose wire text is exactly `text`
// (case-sensitive); none when no value has it.
template<typename Enum, std::size_t Count>
[[nodiscard]] std::optional<Enum> findWireText(const std::array<WireNames, Count>& table, QStringView text)
{
    for (std::size_t index = 0; index < Count; ++index) {
        if (text == QLatin1StringView(table[index].wireText)) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}
