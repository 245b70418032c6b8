#pragma once

class ScreenFactories;

// Registers the class lists of a course: the live page, the recorded list,
// the demo list and the timetable.
void addCourseClassScreens(ScreenFactories& factories);
