#pragma once

class ScreenFactories;

// Makes every screen the flavor's tables name that is not built yet a
// PlaceholderScreen. Call it at start, before the screens that are built
// register their own factories; a screen that gets built leaves the list in
// placeholder_screens.cpp.
void addPlaceholderScreens(ScreenFactories& factories);
