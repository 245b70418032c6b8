#include "toolkit/json/strict_reader.h"

#include "toolkit/json/json.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace tk {
namespace {

std::string expected(JsonKind kind, std::string_view got)
{
    return "expected " + std::string(kindName(kind)) + ", got " + std::string(got);
}

// Three of 128 bits for a key, from a hash of its length and of its first
// and last eight characters (all of a shorter key's): a key whose bits the
// object lacks is not among its keys. A record asks for many keys a reply
// leaves out; with three well-mixed bits of 128 an object of a dozen
// members lets through about one in a hundred of them, each of which costs
// a scan of the members. Words are read whole, as the hash is asked for
// every key a record reads.
inline KeyMarks keyMark(std::string_view key)
{
    const std::size_t size = key.size();
    const char* text = key.data();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (size >= 8) {
        std::memcpy(&head, text, sizeof head);
        std::memcpy(&tail, text + size - sizeof tail, sizeof tail);
    } else if (size >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, text, sizeof first);
        std::memcpy(&last, text + size - sizeof last, sizeof last);
        head = first;
        tail = last;
    } else if (size > 0) {
        const auto at = [text](std::size_t index) { return std::uint64_t(static_cast<unsigned char>(text[index])); };
        head = at(0) | at(size / 2) << 8 | at(size - 1) << 16;
    }
    // Multiplied, each bit of the sample reaches the high bits the marks
    // are taken from.
    const std::uint64_t hash = (head ^ (tail * 0xC2B2AE3D27D4EB4FULL) ^ size) * 0x9E3779B97F4A7C15ULL;
    // In two words of its own rather than the array's: setting bits of an
    // array at a computed index stalls on reading them back.
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    // Set one by one rather than in a loop, which the compiler keeps.
    const auto set = [&low, &high](std::uint64_t bit) {
        const std::uint64_t one = std::uint64_t(1) << (bit % 64);
        low |= bit < 64 ? one : 0;
        high |= bit < 64 ? 0 : one;
    };
    set(hash >> 57);
    set((hash >> 50) & 127U);
    set((hash >> 43) & 127U);
    return {low, high};
}

bool hasMarks(const KeyMarks& object, const KeyMarks& key)
{
    return (object[0] & key[0]) == key[0] && (object[1] & key[1]) == key[1];
}

} // namespace

StrictReader::StrictReader(const Json& json) : StrictReader(json, {})
{}

StrictReader::StrictReader(const Json& json, std::string path) : m_json(&json), m_path(std::move(path))
{
    if (!json.is_object()) {
        throw FormatError(expected(JsonKind::Object, describeKind(json)), m_path);
    }
    for (const auto& member : *json.get_ptr<const Json::object_t*>()) {
        const KeyMarks mark = keyMark(member.first);
        m_keyMarks[0] |= mark[0];
        m_keyMarks[1] |= mark[1];
    }
}

StrictReader StrictReader::takingFrom(Json& json)
{
    StrictReader reader(json);
    reader.m_takesMembers = true;
    return reader;
}

const Json* StrictReader::find(std::string_view key) const
{
    if (!hasMarks(m_keyMarks, keyMark(key))) {
        return nullptr;
    }
    const Json* member = lookUp(key);
    return member != nullptr && !member->is_null() ? member : nullptr;
}

const Json* StrictReader::lookUp(std::string_view key) const
{
    const auto& object = *m_json->get_ptr<const Json::object_t*>();
    const auto* members = object.data();
    const std::size_t count = object.size();
    // From the hint on, round to it again.
    std::size_t index = std::min(m_nextMember, count);
    for (std::size_t tried = 0; tried < count; ++tried, ++index) {
        if (index == count) {
            index = 0;
        }
        if (std::string_view(members[index].first) == key) {
            m_nextMember = index + 1;
            return &members[index].second;
        }
    }
    return nullptr;
}

bool StrictReader::has(std::string_view key) const
{
    return find(key) != nullptr;
}

const Json& StrictReader::raw(std::string_view key) const
{
    static const Json null;
    const Json* member = find(key);
    return member != nullptr ? *member : null;
}

Json StrictReader::take(std::string_view key) const
{
    const Json* member = find(key);
    if (member == nullptr) {
        return {};
    }
    // A member of the tree this reader was handed, which is not const.
    return m_takesMembers ? std::move(*const_cast<Json*>(member)) : *member;
}

std::string StrictReader::pathOf(std::string_view key) const
{
    return m_path.empty() ? std::string(key) : m_path + '.' + std::string(key);
}

std::string StrictReader::pathOf(std::string_view key, std::size_t index) const
{
    return pathOf(key) + '[' + std::to_string(index) + ']';
}

const Json* StrictReader::optional(std::string_view key, JsonKind kind) const
{
    const Json* member = find(key);
    if (member != nullptr && !isKind(*member, kind)) {
        throw FormatError(expected(kind, describeKind(*member)), pathOf(key));
    }
    return member;
}

const Json& StrictReader::required(std::string_view key, JsonKind kind) const
{
    if (const Json* member = optional(key, kind)) {
        return *member;
    }
    if (m_json->contains(key)) {
        throw FormatError(expected(kind, "null"), pathOf(key));
    }
    throw FormatError("missing (expected " + std::string(kindName(kind)) + ')', pathOf(key));
}

QString StrictReader::text(std::string_view key) const
{
    return required(key, JsonKind::Text).get<QString>();
}

std::optional<QString> StrictReader::optText(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::Text);
    return member != nullptr ? std::optional(member->get<QString>()) : std::nullopt;
}

qint64 StrictReader::integer(std::string_view key) const
{
    return required(key, JsonKind::Integer).get<qint64>();
}

std::optional<qint64> StrictReader::optInteger(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::Integer);
    return member != nullptr ? std::optional(member->get<qint64>()) : std::nullopt;
}

double StrictReader::number(std::string_view key) const
{
    return required(key, JsonKind::Number).get<double>();
}

std::optional<double> StrictReader::optNumber(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::Number);
    return member != nullptr ? std::optional(member->get<double>()) : std::nullopt;
}

bool StrictReader::boolean(std::string_view key) const
{
    return required(key, JsonKind::Boolean).get<bool>();
}

std::optional<bool> StrictReader::optBoolean(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::Boolean);
    return member != nullptr ? std::optional(member->get<bool>()) : std::nullopt;
}

QStringList StrictReader::strings(std::string_view key) const
{
    return stringsOf(key, required(key, JsonKind::List));
}

std::optional<QStringList> StrictReader::optStrings(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::List);
    return member != nullptr ? std::optional(stringsOf(key, *member)) : std::nullopt;
}

StrictReader StrictReader::object(std::string_view key) const
{
    return StrictReader(required(key, JsonKind::Object), pathOf(key));
}

std::optional<StrictReader> StrictReader::optObject(std::string_view key) const
{
    const Json* member = optional(key, JsonKind::Object);
    return member != nullptr ? std::optional(StrictReader(*member, pathOf(key))) : std::nullopt;
}

QStringList StrictReader::stringsOf(std::string_view key, const Json& list) const
{
    QStringList strings;
    strings.reserve(static_cast<qsizetype>(list.size()));
    std::size_t index = 0;
    for (const Json& element : list) {
        if (!element.is_string()) {
            throw FormatError(expected(JsonKind::Text, describeKind(element)), pathOf(key, index));
        }
        strings.push_back(element.get<QString>());
        ++index;
    }
    return strings;
}

std::vector<const Json*> StrictReader::objectsOf(std::string_view key, const Json& list) const
{
    std::vector<const Json*> objects;
    objects.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) {
            throw FormatError(expected(JsonKind::Object, describeKind(element)), pathOf(key, objects.size()));
        }
        objects.push_back(&element);
    }
    return objects;
}

std::vector<Json*> StrictReader::takenObjectsOf(std::string_view key) const
{
    if (!m_takesMembers) {
        throw std::logic_error("StrictReader: takeRecords on a reader that takes no members");
    }
    std::vector<Json*> objects;
    for (const Json* element : objectsOf(key, required(key, JsonKind::List))) {
        // Elements of the tree this reader was handed, which is not const.
        objects.push_back(const_cast<Json*>(element));
    }
    return objects;
}

} // namespace tk
