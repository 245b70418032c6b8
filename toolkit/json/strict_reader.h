#pragma once

#include "toolkit/json/format_error.h"
#include "toolkit/json/json_fwd.h"
#include "toolkit/json/json_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tk {

// Reads the members of a JSON object for a record that must be well formed,
// raising FormatError (naming the member's path) when it is not:
//   - a member of the wrong kind always raises: "price": expected a number, got a string
//   - an absent or null member gives an empty optional from the opt… reads and
//     raises from the required ones
//   - constructing on something that is not an object raises.
//
//     Course Course::fromJson(const tk::Json& json)
//     {
//         const tk::StrictReader read(json);
//         return {.id = read.integer("id"),
//                 .title = read.text("title"),
//                 .price = read.optNumber("price"),
//                 .teacher = read.record("teacher", &Teacher::fromJson),
//                 .lessons = read.records("lessons", &Lesson::fromJson),
//                 .tags = read.strings("tags")};
//     }
//
// Errors raised by a nested record's own reader come out with the nested path
// ("lessons[2].title"). The reader refers to `json`, which must outlive it.
// 128 bits that the keys of an object set (StrictReader's key filter).
using KeyMarks = std::array<std::uint64_t, 2>;

class StrictReader final {
public:
    explicit StrictReader(const Json& json);
    // A reader of a tree its caller hands over, such as a reply dropped once
    // read: take() and takeRecords() move members out of `json` rather than
    // copy them, leaving null behind, so each member is to be taken once.
    [[nodiscard]] static StrictReader takingFrom(Json& json);

    [[nodiscard]] const Json& json() const { return *m_json; }
    // Whether take() and takeRecords() move members out of the tree.
    [[nodiscard]] bool takesMembers() const { return m_takesMembers; }
    // Whether the member is present and not null.
    [[nodiscard]] bool has(std::string_view key) const;
    // The member as it is; null when absent.
    [[nodiscard]] const Json& raw(std::string_view key) const;
    // The member as it is, null when absent: moved out of the tree of a
    // takingFrom reader, copied otherwise.
    [[nodiscard]] Json take(std::string_view key) const;

    [[nodiscard]] QString text(std::string_view key) const;
    [[nodiscard]] std::optional<QString> optText(std::string_view key) const;
    // An integer only: 3.0 is refused, as Dart's `as int` does.
    [[nodiscard]] qint64 integer(std::string_view key) const;
    [[nodiscard]] std::optional<qint64> optInteger(std::string_view key) const;
    // Any number, as a double.
    [[nodiscard]] double number(std::string_view key) const;
    [[nodiscard]] std::optional<double> optNumber(std::string_view key) const;
    [[nodiscard]] bool boolean(std::string_view key) const;
    [[nodiscard]] std::optional<bool> optBoolean(std::string_view key) const;
    [[nodiscard]] QStringList strings(std::string_view key) const;
    [[nodiscard]] std::optional<QStringList> optStrings(std::string_view key) const;

    [[nodiscard]] StrictReader object(std::string_view key) const;
    [[nodiscard]] std::optional<StrictReader> optObject(std::string_view key) const;

    // A nested object made into a record by `read` (e.g. &Teacher::fromJson).
    template<typename Read>
    [[nodiscard]] std::invoke_result_t<Read&, const Json&> record(std::string_view key, Read read) const
    {
        return readNested(read, required(key, JsonKind::Object), pathOf(key));
    }

    template<typename Read>
    [[nodiscard]] std::optional<std::invoke_result_t<Read&, const Json&>> optRecord(std::string_view key,
                                                                                    Read read) const
    {
        const Json* member = optional(key, JsonKind::Object);
        if (member == nullptr) {
            return std::nullopt;
        }
        return readNested(read, *member, pathOf(key));
    }

    // A list whose elements must all be objects, each made into a record by `read`.
    template<typename Read>
    [[nodiscard]] QList<std::invoke_result_t<Read&, const Json&>> records(std::string_view key, Read read) const
    {
        return readRecords(read, key, required(key, JsonKind::List));
    }

    template<typename Read>
    [[nodiscard]] std::optional<QList<std::invoke_result_t<Read&, const Json&>>> optRecords(std::string_view key,
                                                                                            Read read) const
    {
        const Json* member = optional(key, JsonKind::List);
        if (member == nullptr) {
            return std::nullopt;
        }
        return readRecords(read, key, *member);
    }

    // records() of a takingFrom reader, each element handed to `read` (e.g.
    // &Lesson::takeFromJson) as the tree's own object to move members out
    // of. Throws std::logic_error on any other reader.
    template<typename Read>
    [[nodiscard]] QList<std::invoke_result_t<Read&, Json&>> takeRecords(std::string_view key, Read read) const
    {
        return readEach(read, key, takenObjectsOf(key));
    }

private:
    StrictReader(const Json& json, std::string path);

    [[nodiscard]] std::string pathOf(std::string_view key) const;
    [[nodiscard]] std::string pathOf(std::string_view key, std::size_t index) const;
    // The member when present and not null, nullptr otherwise; raises when it
    // is of another kind.
    [[nodiscard]] const Json* optional(std::string_view key, JsonKind kind) const;
    [[nodiscard]] const Json& required(std::string_view key, JsonKind kind) const;
    [[nodiscard]] QStringList stringsOf(std::string_view key, const Json& list) const;
    // The elements of `list`, raising unless each one is an object.
    [[nodiscard]] std::vector<const Json*> objectsOf(std::string_view key, const Json& list) const;
    // objectsOf the required list `key` of a takingFrom reader's tree.
    [[nodiscard]] std::vector<Json*> takenObjectsOf(std::string_view key) const;

    template<typename Read>
    [[nodiscard]] static auto readNested(Read& read, const Json& value, const std::string& path)
    {
        try {
            return read(value);
        } catch (const FormatError& error) {
            throw error.within(path);
        }
    }

    template<typename Read>
    [[nodiscard]] auto readRecords(Read& read, std::string_view key, const Json& list) const
    {
        return readEach(read, key, objectsOf(key, list));
    }

    // `read` of each of the elements of list `key`, in order.
    template<typename Read, typename Element>
    [[nodiscard]] auto readEach(Read& read, std::string_view key, const std::vector<Element*>& elements) const
    {
        using Record = std::invoke_result_t<Read&, Element&>;
        // Converts to the record `read` makes of the element: emplaced, the
        // record is made in its place in the list rather than made aside,
        // moved in and destroyed, dozens of members each.
        struct MadeByRead {
            Read& read;
            Element& element;
            operator Record() const { return read(element); }
        };
        QList<Record> records;
        records.reserve(static_cast<qsizetype>(elements.size()));
        for (std::size_t index = 0; index < elements.size(); ++index) {
            // The path is made only for an error: a long list would
            // otherwise spend much of its reading on the paths alone.
            try {
                records.emplaceBack(MadeByRead{read, *elements[index]});
            } catch (const FormatError& error) {
                throw error.within(pathOf(key, index));
            }
        }
        return records;
    }

    // The member when present and not null: looked up only when the key
    // may be among the object's (m_keyMarks), as records ask for many keys
    // a reply leaves out.
    [[nodiscard]] const Json* find(std::string_view key) const;
    // The member `key` of the object, present or null, or nullptr: tried
    // first where the last member found ends, as records read their keys in
    // the order servers send them, and an object's members are a list.
    [[nodiscard]] const Json* lookUp(std::string_view key) const;

    const Json* m_json;
    // Whether the reader may move members out of its tree (takingFrom).
    bool m_takesMembers = false;
    std::string m_path;
    // Three bits for each of the object's keys (keyMark in the source).
    KeyMarks m_keyMarks{};
    // The position after the member lookUp found last: a hint only.
    mutable std::size_t m_nextMember = 0;
};

} // namespace tk
