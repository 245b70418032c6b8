#pragma once

class ScreenFactories;

// Registers the test maker's first page under ScreenId::TestMakerHomeScreen,
// as the home tile and the side drawer open it; any arguments are ignored.
void addTestMakerScreens(ScreenFactories& factories);
