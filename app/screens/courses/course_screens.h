#pragma once

class ScreenFactories;

// Registers the course catalogue's screens and cards that tables, tabs and
// other parts of the app open by id.
void addCourseScreens(ScreenFactories& factories);
