#pragma once

#include "app/blocs/folder_content/folder_content_shown.h"

#include <variant>

struct FolderInitialContentDefault {
    bool operator==(const FolderInitialContentDefault&) const = default;
};
struct FolderInitialContentLoading {
    bool operator==(const FolderInitialContentLoading&) const = default;
};
struct FolderInitialContentLoaded {
    FolderContentShown content;
    bool operator==(const FolderInitialContentLoaded&) const = default;
};
struct FolderInitialContentNoData {
    bool operator==(const FolderInitialContentNoData&) const = default;
};
struct FolderInitialContentError {
    // The failure's text.
    QString message;
    bool operator==(const FolderInitialContentError&) const = default;
};

using FolderInitialContentState =
    std::variant<FolderInitialContentDefault, FolderInitialContentLoading, FolderInitialContentLoaded,
                 FolderInitialContentNoData, FolderInitialContentError>;
