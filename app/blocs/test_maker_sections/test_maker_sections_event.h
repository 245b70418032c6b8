#pragma once

#include <QString>

#include <variant>

// Loads one page of the sections of the chosen series. A start of "0" begins
// a new list; a later start adds to the one loaded so far.
struct LoadTestMakerSections {
    // The offset, as decimal text.
    QString start;
    // The chosen series ids joined with ",".
    QString testSeriesIds;
    bool operator==(const LoadTestMakerSections&) const = default;
};

using TestMakerSectionsEvent = std::variant<LoadTestMakerSections>;
