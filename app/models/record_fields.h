#pragma once

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

#include <QList>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Records with dozens of members describe each member once, in the order
// toJson writes them, as a table of RecordFields; fromJson and toJson both
// walk that table, so the keys read and the keys written cannot drift apart.
//
//     constexpr auto kFields = std::to_array<RecordField<Course>>({
//         asReceived<&Course::id>("id"),
//         optionalRecord<&Course::book, &BookModel::fromJson, &BookModel::toJson>("book"),
//     });
//     Course Course::fromJson(const tk::Json& json) { return readFields<Course>(json, kFields); }
//     tk::Json Course::toJson() const { return writeFields<Course>(*this, kFields); }
template<typename Record>
struct RecordField {
    std::string_view key;
    // Sets the member from the record's JSON object, raising tk::FormatError
    // where the member's rule says the whole record fails.
    void (*read)(const tk::StrictReader& json, std::string_view key, Record& record);
    // The member's JSON value; null for a member that is read but never
    // written back.
    tk::Json (*write)(const Record& record);
};

namespace record_fields_detail {

template<typename Member>
struct MemberOf;

template<typename Record, typename Value>
struct MemberOf<Value Record::*> {
    using RecordType = Record;
};

template<typename List>
struct ListElement;

template<typename Element>
struct ListElement<QList<Element>> {
    using Type = Element;
};

template<typename Element>
struct ListElement<std::optional<QList<Element>>> {
    using Type = Element;
};

} // namespace record_fields_detail

// A JSON list of `write` (a member function such as &Link::toJson, or any
// callable) applied to each element, in order.
template<typename Element, typename Write>
[[nodiscard]] tk::Json jsonList(const QList<Element>& elements, Write write)
{
    tk::Json list = tk::Json::array();
    for (const Element& element : elements) {
        list.push_back(std::invoke(write, element));
    }
    return list;
}

template<auto member>
using RecordOf = typename record_fields_detail::MemberOf<decltype(member)>::RecordType;

template<auto member>
using MemberType = std::remove_cvref_t<decltype(std::declval<RecordOf<member>&>().*member)>;

template<typename Record>
[[nodiscard]] Record readFields(const tk::StrictReader& read, std::span<const RecordField<Record>> fields)
{
    Record record{};
    for (const RecordField<Record>& field : fields) {
        field.read(read, field.key, record);
    }
    return record;
}

template<typename Record>
[[nodiscard]] Record readFields(const tk::Json& json, std::span<const RecordField<Record>> fields)
{
    return readFields<Record>(tk::StrictReader(json), fields);
}

// readFields of a record object its caller hands over: members kept as sent
// are moved out of `json` rather than copied. A member taken leaves null
// behind, so the table is to name each key once (hasUniqueKeys).
template<typename Record>
[[nodiscard]] Record takeFields(tk::Json& json, std::span<const RecordField<Record>> fields)
{
    return readFields<Record>(tk::StrictReader::takingFrom(json), fields);
}

// Whether no two fields of `fields` read the same key.
template<typename Record, std::size_t count>
[[nodiscard]] constexpr bool hasUniqueKeys(const std::array<RecordField<Record>, count>& fields)
{
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (fields[i].key == fields[j].key) {
                return false;
            }
        }
    }
    return true;
}

template<typename Record>
[[nodiscard]] tk::Json writeFields(const Record& record, std::span<const RecordField<Record>> fields)
{
    tk::Json json = tk::Json::object();
    // Room for every member at once: the object is a vector of pairs whose
    // const keys cannot be moved, so each regrowth would copy the nested
    // lists written so far, deeply.
    json.get_ref<tk::Json::object_t&>().reserve(fields.size());
    for (const RecordField<Record>& field : fields) {
        if (field.write != nullptr) {
            json[std::string(field.key)] = field.write(record);
        }
    }
    return json;
}

// The same member, read but left out of toJson.
template<typename Record>
[[nodiscard]] constexpr RecordField<Record> notWritten(RecordField<Record> field)
{
    field.write = nullptr;
    return field;
}

// A tk::Json member kept exactly as the server sent it, whatever its kind
// ("1" and 1 stay different); an absent key reads as null. Written back
// unchanged.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> asReceived(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                // The member starts out null: only a value sent is kept.
                if (tk::Json value = json.take(name); !value.is_null()) {
                    record.*member = std::move(value);
                }
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// An optional text member: a text, null or absent; any other kind fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalText(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optText(name);
            },
            [](const Record& record) { return jsonOrNull(record.*member); }};
}

// An optional decimal: any JSON number, null or absent; a numeric text fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalNumber(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optNumber(name);
            },
            [](const Record& record) { return jsonOrNull(record.*member); }};
}

// A required JSON boolean; null, absent or any other kind fails.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredBoolean(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.boolean(name);
            },
            [](const Record& record) { return tk::Json(record.*member); }};
}

// A nested record or null: an object read by `read`, written by `write`.
template<auto member, auto read, auto write>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalRecord(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optRecord(name, read);
            },
            [](const Record& record) {
                const auto& nested = record.*member;
                return nested ? tk::Json(std::invoke(write, *nested)) : tk::Json();
            }};
}

// A list of nested records or null: null stays null; otherwise a list whose
// elements must all be objects, each read by `read`. Written as the list of
// each element's `write`, or null.
template<auto member, auto read, auto write>
[[nodiscard]] constexpr RecordField<RecordOf<member>> optionalRecords(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optRecords(name, read);
            },
            [](const Record& record) {
                const auto& list = record.*member;
                return list ? jsonList(*list, write) : tk::Json();
            }};
}

// A required list of nested records: null or absent fails.
template<auto member, auto read, auto write>
[[nodiscard]] constexpr RecordField<RecordOf<member>> requiredRecords(std::string_view key)
{
    using Record = RecordOf<member>;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.records(name, read);
            },
            [](const Record& record) { return jsonList(record.*member, write); }};
}

// A list of nested records where null or absent reads as the empty list. The
// member may itself be optional (left empty by direct construction); an empty
// one is written as an empty list too.
template<auto member, auto read, auto write>
[[nodiscard]] constexpr RecordField<RecordOf<member>> recordsOrEmpty(std::string_view key)
{
    using Record = RecordOf<member>;
    using Element = typename record_fields_detail::ListElement<MemberType<member>>::Type;
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Record& record) {
                record.*member = json.optRecords(name, read).value_or(QList<Element>());
            },
            [](const Record& record) {
                if constexpr (std::is_same_v<MemberType<member>, QList<Element>>) {
                    return jsonList(record.*member, write);
                } else {
                    return jsonList((record.*member).value_or(QList<Element>()), write);
                }
            }};
}
