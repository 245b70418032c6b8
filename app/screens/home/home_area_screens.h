#pragma once

class ScreenFactories;

// Registers the side drawer and the home area's pages and cards: quick
// links, featured classes, the popular-courses strip, recent activity, My
// Zone, the category picker and the global search.
void addHomeAreaScreens(ScreenFactories& factories);
