#pragma once

class ScreenFactories;

// Registers the screens of a series' tests.
void addTestSeriesScreens(ScreenFactories& factories);
