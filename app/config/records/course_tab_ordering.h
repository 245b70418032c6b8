#pragma once

#include <QVariantMap>

// The tab set of a course screen: thirteen visibility switches, the position
// of each tab kind (tabs are shown by ascending position) and a map of extra
// entries. Which tab a switch governs is decided by the course screens that
// read it; until they name the switches, each is named after its place
// among them.
struct CourseTabOrdering final {
    bool visibility1 = false;
    bool visibility2 = false;
    bool visibility3 = false;
    bool visibility4 = false;
    bool visibility5 = false;
    bool visibility6 = false;
    bool visibility7 = false;
    bool visibility8 = false;
    bool visibility9 = false;
    bool visibility10 = false;
    bool visibility11 = false;
    bool visibility12 = false;
    bool visibility13 = false;

    int overviewPosition = 0;
    int livePosition = 0;
    int contentPosition = 0;
    int coursesPosition = 0;
    int testsPosition = 0;
    int demoPosition = 0;
    int feedPosition = 0;
    int telegramPosition = 0;
    int allDoubtsPosition = 0;
    int myDoubtsPosition = 0;
    int groupsPosition = 0;
    // Of the tabs of the video-on-demand courses attached to a course.
    int vodPosition = 0;

    QVariantMap extraEntries;

    friend bool operator==(const CourseTabOrdering&, const CourseTabOrdering&) = default;
};
