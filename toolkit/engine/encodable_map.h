#pragma once

#include <QAnyStringView>
#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

class EncodableValue;

// A map of encodable values that keeps its entries in insertion order, as the
// wire format does. Each key occurs once. Lookups are linear: the maps carried
// over channels are creation maps and argument records of a handful of entries.
class EncodableMap final {
public:
    using Entry = std::pair<EncodableValue, EncodableValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    EncodableMap();
    // A repeated key keeps its first position and takes the later value.
    EncodableMap(std::initializer_list<Entry> entries);
    EncodableMap(const EncodableMap& other);
    EncodableMap(EncodableMap&& other) noexcept;
    EncodableMap& operator=(const EncodableMap& other);
    EncodableMap& operator=(EncodableMap&& other) noexcept;
    ~EncodableMap();

    // nullopt when a key occurs twice. Checks in linear time, so a decoder can
    // take hostile entry lists.
    [[nodiscard]] static std::optional<EncodableMap> fromUniqueEntries(std::vector<Entry> entries);

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] const_iterator begin() const;
    [[nodiscard]] const_iterator end() const;

    // Sets the value of `key`; an existing key keeps its position.
    void insert(EncodableValue key, EncodableValue value);

    [[nodiscard]] const EncodableValue* find(const EncodableValue& key) const;
    // Looks for a string key without making a value of it.
    [[nodiscard]] const EncodableValue* findText(QAnyStringView key) const;

    // Order is part of the value: it survives encoding, so it takes part in equality.
    [[nodiscard]] bool operator==(const EncodableMap& other) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace tk
