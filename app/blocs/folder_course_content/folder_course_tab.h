#pragma once

#include "app/config/screen_request.h"

#include <QString>

// The kinds of tab a folder course screen shows.
enum class FolderCourseTabKind {
    overview,
    demo,
    live,
    content,
    courses,
    tests,
    feed,
    telegram,
    allDoubts,
    myDoubts,
    groups,
    videoOnDemand,
};

// One tab of a folder course screen: its title and the page it shows. The
// overview's page is the flavor's course overview, which the screen picks
// when it makes the page; `page` names the default one.
struct FolderCourseTab {
    FolderCourseTabKind kind;
    QString title;
    ScreenRequest page;

    friend bool operator==(const FolderCourseTab&, const FolderCourseTab&) = default;
};
