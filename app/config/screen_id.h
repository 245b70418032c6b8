#pragma once

#include <QString>

// The screens the flavor's tables open, each named after its class. The tables
// hold these ids with the values to make the screen with (ScreenRequest); widget
// code turns them into screens through ScreenFactories.
enum class ScreenId {
    Dashboard,
    FilterFolderCoursesScreen,
    MyZone,
    ChatScreen,
    DummyScreen,
    Downloads,
    DoravUvezo,
    Discussion,
    VideoTimetable,
    StudentReport
};

// The screen's class name, e.g. "ChatScreen".
[[nodiscard]] QString screenName(ScreenId id);
