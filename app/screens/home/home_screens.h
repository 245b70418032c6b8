#pragma once

class ScreenFactories;

// Registers the home screen, its dashboard tab and the in-app web page the
// dashboard's banners open.
void addHomeScreens(ScreenFactories& factories);
