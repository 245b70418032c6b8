#pragma once

class ScreenFactories;

// Registers the class cards: the live and upcoming designs, the YouTube
// designs, the recorded video and PDF cards and the live tag.
void addClassCardScreens(ScreenFactories& factories);
