#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"

#include <variant>

// One page of a course's top level ("start", "course_id", "parent_id" "-1").
struct LoadFolderInitialContent {
    ContentQueryFields queries;
    bool operator==(const LoadFolderInitialContent&) const = default;
};
// A search in the top level ("start" "-1" and "search").
struct FolderInitialContentSearch {
    ContentQueryFields queries;
    bool operator==(const FolderInitialContentSearch&) const = default;
};
// Shows the accumulated list again once the search text is cleared.
struct RefreshFolderInitialContent {
    bool operator==(const RefreshFolderInitialContent&) const = default;
};

using FolderInitialContentEvent =
    std::variant<LoadFolderInitialContent, FolderInitialContentSearch, RefreshFolderInitialContent>;
