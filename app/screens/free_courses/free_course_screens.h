#pragma once

class ScreenFactories;

// Registers the free-class catalogue, the free course list and the workshop
// list, each opened from a home tile with the tile's title.
void addFreeCourseScreens(ScreenFactories& factories);
