#pragma once

class ScreenFactories;

// Registers the home screen, its dashboard tab with its tile grid, and the
// progress report a home tile opens.
void addHomeScreens(ScreenFactories& factories);
