#pragma once

// Folder-level course cards. Minimal form: this flavor sets the record with none of its values, so none is declared
// yet.
struct FolderLevelCourseCardConfig final {
    friend bool operator==(const FolderLevelCourseCardConfig&, const FolderLevelCourseCardConfig&) = default;
};
