#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"

#include <variant>

// One page of a folder ("start", "course_id", "parent_id", optional "type").
struct LoadSubFolderContent {
    ContentQueryFields queries;
    bool operator==(const LoadSubFolderContent&) const = default;
};
// A search in a folder ("start" "-1" and "search").
struct FolderContentSearch {
    ContentQueryFields queries;
    bool operator==(const FolderContentSearch&) const = default;
};
// Shows the accumulated list again once the search text is cleared.
struct RefreshSubFolderContent {
    bool operator==(const RefreshSubFolderContent&) const = default;
};
// Re-reads the stored completion marks, e.g. after a video player closed.
struct ReloadCompletionStatus {
    bool operator==(const ReloadCompletionStatus&) const = default;
};

using SubFolderContentEvent =
    std::variant<LoadSubFolderContent, FolderContentSearch, RefreshSubFolderContent, ReloadCompletionStatus>;
