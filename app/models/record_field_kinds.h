#pragma once

#include "app/models/record_fields.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// More member kinds for RecordField tables (record_fields.h): required texts,
// the text form of any value, date-times sent as ISO-8601 texts, integers
// and lists carried as they came.

// A required text holding a date-time, read as Dart's DateTime.parse does
// (local time without a zone). Missing, null, another kind or a text that
// does not parse fails.
[[nodiscard]] inline QDateTime readDateTime(const tk::StrictReader& json, std::string_view key)
{
    const QString text = json.text(key);
    const std::optional<QDateTime> dateTime = tk::parseIso8601(text);
    if (!dateTime) {
        throw tk::FormatError("expected an ISO 8601 date-time, got \"" + text.toStdString() + '"', std::string(key));
    }
    return *dateTime;
}

// A required text: missing, null or another kind fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredText(std::string_view key)
{
    using Record = RecordOf<member>;
    return {
        key,
        [](const tk::StrictReader& json, std::string_view name, Record& record) { record.*member = json.text(name); },
        [](const Record& record) { return tk::Json(record.*member); }};
}

// A text, null or absent, where null and absent read as `fallback`; any
// other kind fails.
template<auto member, const char* fallback>
[[nodiscard]] constexpr RecordField<RecordOf<member>> textOr(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optText(name).value_or(QString::fromUtf8(fallback));
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// Whatever the server sent, kept as its text form (1 reads "1", a missing
// key "null"). Written back as that text.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> textForm(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = tk::dartText(json.raw(name));
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// The text form of any value sent; null and absent stay empty and are
// written as null.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalTextForm(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                const tk::Json& value = json.raw(name);
                record.*member = value.is_null() ? std::nullopt : std::optional<QString>(tk::dartText(value));
            },
            [](const Record& record) { return jsonOrNull(record.*member); }};
}

// A required date-time text (readDateTime), held as a QDateTime or an
// optional one; written in ISO-8601 form, an empty optional as null.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> dateTime(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = readDateTime(json, name);
            },
            [](const Record& record) {
                if constexpr (std::is_same_v<MemberType<member>, QDateTime>) {
                    return tk::Json(tk::toIso8601String(record.*member));
                } else {
                    const std::optional<QDateTime>& value = record.*member;
                    return value ? tk::Json(tk::toIso8601String(*value)) : tk::Json();
                }
            }};
}

// A required integer (1.0 and "1" refused): missing or null fails.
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

// An integer (1.0 and "1" refused), null or absent.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalInteger(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optInteger(name);
            },
            [](const Record& record) { return jsonOrNull(record.*member); }};
}

// An integer where null and absent read as `fallback`.
template<auto member, qint64 fallback>
[[nodiscard]] constexpr RecordField<RecordOf<member>> integerOr(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optInteger(name).value_or(fallback);
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// A required list whose elements are kept as they came; missing, null or
// another kind fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredList(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                const tk::Json& list = json.raw(name);
                if (!list.is_array()) {
                    throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)),
                                          std::string(name));
                }
                record.*member = QList<tk::Json>(list.begin(), list.end());
            },
            [](const Record& record) { return jsonList(record.*member, [](const tk::Json& value) { return value; }); }};
}
