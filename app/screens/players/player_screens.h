#pragma once

class ScreenFactories;

// Registers the general video player, opened with (video URL, app bar
// (default on), auto play (default off), failure view (a ScreenPart in a
// QVariant, default none)).
void addPlayerScreens(ScreenFactories& factories);
