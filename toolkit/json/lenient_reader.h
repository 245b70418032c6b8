#pragma once

#include "toolkit/json/json_fwd.h"
#include "toolkit/json/json_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tk {

// Reads the members of a JSON object for a record that takes what it gets:
// a member that is absent, null or of the wrong kind reads as the fallback
// given (or the type's empty value); nothing raises. A value that is not an
// object reads as an empty one. Kinds are those of StrictReader, so 3.0 is
// not an integer here either.
//
//     Banner Banner::fromJson(const tk::Json& json)
//     {
//         const tk::LenientReader read(json);
//         return {.title = read.text("title"),
//                 .order = read.integer("order", -1),
//                 .visible = read.boolean("visible", true),
//                 .link = read.record("link", &Link::fromJson),
//                 .slides = read.records("slides", &Slide::fromJson)};
//     }
//
// The reader refers to `json`, which must outlive it.
class LenientReader final {
public:
    explicit LenientReader(const Json& json);

    [[nodiscard]] const Json& json() const { return *m_json; }
    // Whether the member is present and not null.
    [[nodiscard]] bool has(std::string_view key) const;
    // The member as it is; null when absent.
    [[nodiscard]] const Json& raw(std::string_view key) const;

    [[nodiscard]] QString text(std::string_view key, const QString& fallback = {}) const;
    [[nodiscard]] qint64 integer(std::string_view key, qint64 fallback = 0) const;
    // Any number, as a double.
    [[nodiscard]] double number(std::string_view key, double fallback = 0.0) const;
    [[nodiscard]] bool boolean(std::string_view key, bool fallback = false) const;
    // The strings of a list; elements that are not strings are left out.
    [[nodiscard]] QStringList strings(std::string_view key) const;

    // The nested object (an empty one when it is not there).
    [[nodiscard]] LenientReader object(std::string_view key) const;

    // A nested object made into a record by `read`; empty when the member is
    // not an object.
    template<typename Read>
    [[nodiscard]] std::optional<std::invoke_result_t<Read&, const Json&>> record(std::string_view key, Read read) const
    {
        const Json* member = find(key, JsonKind::Object);
        if (member == nullptr) {
            return std::nullopt;
        }
        return read(*member);
    }

    // The objects of a list, each made into a record by `read`; elements that
    // are not objects are left out, and a member that is not a list gives none.
    template<typename Read>
    [[nodiscard]] QList<std::invoke_result_t<Read&, const Json&>> records(std::string_view key, Read read) const
    {
        const std::vector<const Json*> elements = objectsOf(key);
        QList<std::invoke_result_t<Read&, const Json&>> records;
        records.reserve(static_cast<qsizetype>(elements.size()));
        for (const Json* element : elements) {
            records.push_back(read(*element));
        }
        return records;
    }

private:
    // The member when present and of `kind`, nullptr otherwise.
    [[nodiscard]] const Json* find(std::string_view key, JsonKind kind) const;
    [[nodiscard]] std::vector<const Json*> objectsOf(std::string_view key) const;

    const Json* m_json;
};

} // namespace tk
