#pragma once

class ScreenFactories;

// Registers the folder catalogue's screens, its cards and the folder course
// screen that tables, tabs and links open by id.
void addFolderCourseScreens(ScreenFactories& factories);
