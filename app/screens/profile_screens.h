#pragma once

class ScreenFactories;

// Registers the signed-in student's settings page, Setting.
void addProfileScreens(ScreenFactories& factories);
