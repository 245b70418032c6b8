#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"

#include <variant>

struct FolderCoursesContentFoldersInitial {
    bool operator==(const FolderCoursesContentFoldersInitial&) const = default;
};
struct SubFolderContentLoading {
    bool operator==(const SubFolderContentLoading&) const = default;
};
// Compared by everything it shows, the more-pages flag included: a last page
// that comes back empty must still reach the screen, which waits for it to
// end its paging spinner.
struct SubFolderContentLoaded {
    FolderContentShown content;
    bool operator==(const SubFolderContentLoaded&) const = default;
};
struct SubFolderContentNoData {
    bool operator==(const SubFolderContentNoData&) const = default;
};
struct SubFolderContentError {
    // The failure's text.
    QString message;
    bool operator==(const SubFolderContentError&) const = default;
};

using SubFolderContentState = std::variant<FolderCoursesContentFoldersInitial, SubFolderContentLoading,
                                           SubFolderContentLoaded, SubFolderContentNoData, SubFolderContentError>;
