#pragma once

class ScreenFactories;

// Registers the shorts feed (VideoShorts, opened with its first page,
// default 0) and the membership flavor's YouTube panel
// (ConnectYouTubeWidget, whose arguments it does not use).
void addVideoShortsScreens(ScreenFactories& factories);
