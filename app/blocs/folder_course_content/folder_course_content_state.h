/*
 * The steps of building a folder course's tab set, as values a screen can switch on: not started,
 * loading, loaded with the tabs, or failed with a text. The states without fields are equal to
 * themselves, so a repeated one is no change.
 */
#pragma once

#include "app/blocs/folder_course_content/folder_course_tab.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

struct FolderCourseContentInitial {
    bool operator==(const FolderCourseContentInitial&) const = default;
};
struct FolderLevelCourseContentLoading {
    bool operator==(const FolderLevelCourseContentLoading&) const = default;
};
// The tab set in display order; compared by identity, so every build is
// drawn.
struct FolderLevelCourseContentLoaded {
    // The wrapper, not the list, decides equality here, so two separately built sets differ even
    // with the same tabs.
    tk::Identity<QList<FolderCourseTab>> tabs;
    bool operator==(const FolderLevelCourseContentLoaded&) const = default;
};
struct FolderLevelCourseContentError {
    // The failure's text.
    QString message;
    bool operator==(const FolderLevelCourseContentError&) const = default;
};

using FolderCourseContentState = std::variant<FolderCourseContentInitial, FolderLevelCourseContentLoading,
                                              FolderLevelCourseContentLoaded, FolderLevelCourseContentError>;
