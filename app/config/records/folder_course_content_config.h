#pragma once

#include <QString>

#include <optional>

// The words of a folder's content counts ("12 Videos | 3 Files"). Minimal form: only the fields this flavor sets.
struct FolderCourseContentConfig final {
    std::optional<QString> videoLabel;
    std::optional<QString> testLabel;
    std::optional<QString> fileLabel;
    // Between the counts, with a blank on either side.
    std::optional<QString> separator;
    // Added to a word unless its count is "1".
    std::optional<QString> pluralSuffix;

    friend bool operator==(const FolderCourseContentConfig&, const FolderCourseContentConfig&) = default;
};
