#pragma once

#include "app/models/record_fields.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// More member kinds for RecordField tables (record_fields.h): required texts,
// the text form of any value, booleans, date-times sent as ISO-8601 texts,
// integers, lists carried as they came and lists of records that keep only
// the well-formed ones.

namespace record_field_kinds_detail {

// `text` (the value of `key`) read as Dart's DateTime.parse does: local time
// without a zone, a blank may stand for the "T". A text that does not parse
// throws tk::FormatError.
[[nodiscard]] inline QDateTime parsedDateTime(const QString& text, std::string_view key)
{
    std::optional<QDateTime> dateTime = tk::parseIso8601(text);
    if (!dateTime) {
        throw tk::FormatError("expected an ISO 8601 date-time, got \"" + text.toStdString() + '"', std::string(key));
    }
    return *dateTime;
}

} // namespace record_field_kinds_detail

// A required text holding a date-time (parsedDateTime). Missing, null,
// another kind or a text that does not parse fails.
[[nodiscard]] inline QDateTime readDateTime(const tk::StrictReader& json, std::string_view key)
{
    return record_field_kinds_detail::parsedDateTime(json.text(key), key);
}

// A date-time text (parsedDateTime), or none when the key is absent or null;
// another kind or a text that does not parse fails.
[[nodiscard]] inline std::optional<QDateTime> readOptionalDateTime(const tk::StrictReader& json, std::string_view key)
{
    const std::optional<QString> text = json.optText(key);
    if (!text) {
        return std::nullopt;
    }
    return record_field_kinds_detail::parsedDateTime(*text, key);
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

// A text, null or absent, where null and absent read as the empty text; any
// other kind fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> textOrEmpty(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optText(name).value_or(QString());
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

// A required date-time held as a QDateTime: absent or null fails as a
// missing date-time (not as a missing text, as dateTime does), another kind
// or a text that does not parse fails too. Written in ISO-8601 form.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredDateTime(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                std::optional<QDateTime> dateTime = readOptionalDateTime(json, name);
                if (!dateTime) {
                    throw tk::FormatError("missing (expected a date-time)", std::string(name));
                }
                record.*member = *dateTime;
            },
            [](const Record& record) { return tk::Json(tk::toIso8601String(record.*member)); }};
}

// A date-time text (readOptionalDateTime) or nothing when absent or null;
// written in ISO-8601 form, nothing as null.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalDateTime(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = readOptionalDateTime(json, name);
            },
            [](const Record& record) {
                const std::optional<QDateTime>& dateTime = record.*member;
                return dateTime ? tk::Json(tk::toIso8601String(*dateTime)) : tk::Json();
            }};
}

// As optionalDateTime, but nothing is written as the empty text, and the
// empty text reads back as nothing, so the written form reads back equal.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalDateTimeOrEmptyText(std::string_view key)
{
    RecordField<RecordOf<member>> field = optionalDateTime<member>(key);
    field.read = [](const tk::StrictReader& json, std::string_view name, RecordOf<member>& record) {
        const std::optional<QString> text = json.optText(name);
        record.*member = text && text->isEmpty() ? std::nullopt : readOptionalDateTime(json, name);
    };
    field.write = [](const RecordOf<member>& record) {
        const std::optional<QDateTime>& dateTime = record.*member;
        return tk::Json(dateTime ? tk::toIso8601String(*dateTime) : QString());
    };
    return field;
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

// A boolean that reads as false when absent or null; any other kind fails.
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
                tk::Json list = json.take(name);
                if (!list.is_array()) {
                    throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(list)),
                                          std::string(name));
                }
                record.*member =
                    QList<tk::Json>(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
            },
            [](const Record& record) { return jsonList(record.*member, [](const tk::Json& value) { return value; }); }};
}

// A list of nested records taken only from a list: anything else (an empty
// text, an object, a number, null, absent) leaves none, and each element that
// `read` refuses with tk::FormatError is dropped rather than failing the
// record. Written as the list of each element's `write`, or null for none.
template<auto member, auto read, auto write>
[[nodiscard]] constexpr RecordField<RecordOf<member>> wellFormedRecords(std::string_view key)
{
    using Record = RecordOf<member>;
    using Element = typename record_fields_detail::ListElement<MemberType<member>>::Type;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                const tk::Json& list = json.raw(name);
                if (!list.is_array()) {
                    return;
                }
                QList<Element> kept;
                for (const tk::Json& element : list) {
                    try {
                        kept.push_back(std::invoke(read, element));
                    } catch (const tk::FormatError&) {}
                }
                record.*member = std::move(kept);
            },
            [](const Record& record) {
                const auto& list = record.*member;
                return list ? jsonList(*list, write) : tk::Json();
            }};
}
