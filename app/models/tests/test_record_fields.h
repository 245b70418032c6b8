#pragma once

#include "app/models/record_fields.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

// Member kinds of the test records that record_fields.h does not cover.

// A text that must be there.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredText(std::string_view key)
{
    using Record = RecordOf<member>;
    return {
        key,
        [](const tk::StrictReader& json, std::string_view name, Record& record) { record.*member = json.text(name); },
        [](const Record& record) { return tk::Json(record.*member); }};
}

// A text that reads as `fallback` when absent or null.
template<auto member, const char* fallback = nullptr>
[[nodiscard]] constexpr RecordField<RecordOf<member>> textOr(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optText(name).value_or(QString::fromUtf8(fallback));
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// An integer that must be there (3.0 and "3" fail).
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredInteger(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.integer(name);
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// A boolean, null or absent.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalBoolean(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optBoolean(name);
            },
            [](const Record& record) { return jsonOrNull(record.*member); }};
}

// A boolean that reads as false when absent or null.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> booleanOrFalse(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optBoolean(name).value_or(false);
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// Date-time members of the test records: an ISO 8601 text on the wire (a
// blank may stand for the "T"), written back with milliseconds.

namespace date_time_fields_detail {

// The text of `key` read as a date-time, empty when the key is absent or
// null; another kind or a text that does not read throws tk::FormatError.
inline std::optional<QDateTime> optionalDateTime(const tk::StrictReader& json, std::string_view key)
{
    const std::optional<QString> text = json.optText(key);
    if (!text) {
        return std::nullopt;
    }
    std::optional<QDateTime> dateTime = tk::parseIso8601(*text);
    if (!dateTime) {
        throw tk::FormatError("expected an ISO 8601 date-time, got \"" + text->toStdString() + '"', std::string(key));
    }
    return dateTime;
}

} // namespace date_time_fields_detail

// A required date-time: absent, null, another kind or an unreadable text fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredDateTime(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                std::optional<QDateTime> dateTime = date_time_fields_detail::optionalDateTime(json, name);
                if (!dateTime) {
                    throw tk::FormatError("missing (expected a date-time)", std::string(name));
                }
                record.*member = *dateTime;
            },
            [](const Record& record) { return tk::Json(tk::toIso8601String(record.*member)); }};
}

// A date-time or nothing (absent or null); written as null when nothing.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalDateTime(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = date_time_fields_detail::optionalDateTime(json, name);
            },
            [](const Record& record) {
                const std::optional<QDateTime>& dateTime = record.*member;
                return dateTime ? tk::Json(tk::toIso8601String(*dateTime)) : tk::Json();
            }};
}

// As optionalDateTime, but nothing is written as the empty text.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalDateTimeOrEmptyText(std::string_view key)
{
    RecordField<RecordOf<member>> field = optionalDateTime<member>(key);
    field.write = [](const RecordOf<member>& record) {
        const std::optional<QDateTime>& dateTime = record.*member;
        return tk::Json(dateTime ? tk::toIso8601String(*dateTime) : QString());
    };
    return field;
}
