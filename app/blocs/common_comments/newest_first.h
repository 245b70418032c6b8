#pragma once

#include <QList>

#include <algorithm>

// Orders comments or replies newest first by their "postedAt". Entries
// without one go last, in the order they came: comparing them as equal to
// every other entry would not be an ordering the sort can rely on.
template<typename Entry>
void sortNewestFirst(QList<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (!a.postedAt || !b.postedAt)
            return a.postedAt.has_value() && !b.postedAt.has_value();
        return *a.postedAt > *b.postedAt;
    });
}
