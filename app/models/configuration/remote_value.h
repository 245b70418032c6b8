#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A value of a remote configuration section: a text, or none when the server
// left the key out or sent null. Switches are texts too, "1" meaning on.
using RemoteText = std::optional<QString>;

// Declares one member of a section record from its entry in the section's
// field list (`X(Type, KEY)`): the member is named after its JSON key.
#define LINDMAR_DECLARE_SECTION_FIELD(Type, key) Type key{};

// The two readings of a switch. Most keys are on only for exactly "1"; a few
// are on unless exactly "0", so that leaving them out keeps them on. A
// default-constructed section reads as a missing configuration.
[[nodiscard]] bool isOn(const RemoteText& value);
[[nodiscard]] bool isNotZero(const RemoteText& value);

// A position as a whole number ("2", "-1"); none when the value is absent or
// is any other text ("2.0", " 2", "two").
[[nodiscard]] std::optional<qint64> wholeNumber(const RemoteText& value);

// A title that falls back on `fallback` when it is absent or empty.
[[nodiscard]] QString nonEmptyOr(const RemoteText& value, const QString& fallback);
