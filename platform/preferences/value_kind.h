#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <variant>

namespace preferences {

// The kinds of value the store keeps. A key keeps the kind it was last written
// with; reading it as another kind is an error, never a conversion.
enum class ValueKind { Text, Bool, Integer, TextList };

// One stored value; the alternatives are in ValueKind's order.
using Value = std::variant<QString, bool, qint64, QStringList>;

[[nodiscard]] ValueKind kindOf(const Value& value);

// "a text", "a bool", "an integer", "a list of texts", for messages.
[[nodiscard]] std::string_view kindName(ValueKind kind);

} // namespace preferences
