/*
 * Keeps key-value pairs in one vector, so entries stay in order of first insertion and a lookup
 * scans from the front. Single lookups and inserts share the scan in entryWhere, while
 * fromUniqueEntries uses a temporary hash index to reject repeats and then adopts the whole
 * vector. Both routes leave each key in the vector once.
 */
#include "toolkit/engine/encodable_map.h"

#include "toolkit/engine/encodable_value.h"

#include <algorithm>
#include <unordered_map>

namespace tk {
namespace {

template<typename KeyMatches>
EncodableMap::const_iterator entryWhere(const EncodableMap& map, KeyMatches keyMatches)
{
    return std::find_if(map.begin(), map.end(),
                        [&](const EncodableMap::Entry& entry) { return keyMatches(entry.first); });
}

const EncodableValue* valueOf(const EncodableMap& map, EncodableMap::const_iterator entry)
{
    return entry != map.end() ? &entry->second : nullptr;
}

} // namespace

// The special members are defined here because the header only forward-declares EncodableValue,
// whose variant in turn holds an EncodableMap; copying or destroying the vector needs the complete
// type.
EncodableMap::EncodableMap() = default;

EncodableMap::EncodableMap(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        insert(entry.first, entry.second);
}

EncodableMap::EncodableMap(const EncodableMap& other) = default;
EncodableMap::EncodableMap(EncodableMap&& other) noexcept = default;
EncodableMap& EncodableMap::operator=(const EncodableMap& other) = default;
EncodableMap& EncodableMap::operator=(EncodableMap&& other) noexcept = default;
EncodableMap::~EncodableMap() = default;

// Building through insert() would merge a repeat instead of reporting it. Here the keys a, b, a
// give nullopt at position 2.
std::optional<EncodableMap> EncodableMap::fromUniqueEntries(std::vector<Entry> entries)
{
    // Positions by key hash; only keys whose hashes collide are compared.
    std::unordered_multimap<size_t, size_t> seen;
    seen.reserve(entries.size());
    for (size_t position = 0; position < entries.size(); ++position) {
        const EncodableValue& key = entries[position].first;
        const size_t hash = qHash(key);
        const auto [first, last] = seen.equal_range(hash);
        if (std::any_of(first, last, [&](const auto& other) { return entries[other.second].first == key; }))
            return std::nullopt;
        seen.emplace(hash, position);
    }
    EncodableMap map;
    map.m_entries = std::move(entries);
    return map;
}

qsizetype EncodableMap::size() const
{
    return qsizetype(m_entries.size());
}

bool EncodableMap::isEmpty() const
{
    return m_entries.empty();
}

EncodableMap::const_iterator EncodableMap::begin() const
{
    return m_entries.cbegin();
}

EncodableMap::const_iterator EncodableMap::end() const
{
    return m_entries.cend();
}

void EncodableMap::insert(EncodableValue key, EncodableValue value)
{
    const auto existing = entryWhere(*this, [&key](const EncodableValue& candidate) { return candidate == key; });
    // Entries are reached through const iterators, so the distance from begin() serves as the
    // index to write to. With a=1, b=2, inserting a=3 gives a=3, b=2.
    if (existing != end())
        m_entries[size_t(existing - begin())].second = std::move(value);
    else
        m_entries.emplace_back(std::move(key), std::move(value));
}

const EncodableValue* EncodableMap::find(const EncodableValue& key) const
{
    return valueOf(*this, entryWhere(*this, [&key](const EncodableValue& candidate) { return candidate == key; }));
}

const EncodableValue* EncodableMap::findText(QAnyStringView key) const
{
    // A key that is not a string gives a null asString() and is passed over, so the integer key 1
    // does not match the text "1".
    return valueOf(*this, entryWhere(*this, [key](const EncodableValue& candidate) {
        const QString* text = candidate.asString();
        return text && QAnyStringView(*text) == key;
    }));
}

bool EncodableMap::operator==(const EncodableMap& other) const
{
    return m_entries == other.m_entries;
}

} // namespace tk
