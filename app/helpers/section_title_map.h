#pragma once

#include <QList>
#include <QString>

#include <utility>

// Values keyed by section title in the order the titles first came. Storing
// under a title already present replaces its value in place, so two
// sections with one title share an entry where the first one stood.
template<typename Value>
class SectionTitleMap final {
public:
    using Entry = std::pair<QString, Value>;

    void put(const QString& title, Value value)
    {
        if (Value* found = find(title)) {
            *found = std::move(value);
            return;
        }
        m_entries.append({title, std::move(value)});
    }
    // The value under `title`, or none.
    [[nodiscard]] Value* find(const QString& title)
    {
        for (Entry& entry : m_entries) {
            if (entry.first == title) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const Value* find(const QString& title) const
    {
        return const_cast<SectionTitleMap*>(this)->find(title);
    }
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }

    friend bool operator==(const SectionTitleMap&, const SectionTitleMap&) = default;

private:
    QList<Entry> m_entries;
};
