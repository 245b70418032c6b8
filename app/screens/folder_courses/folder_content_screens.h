#pragma once

class ScreenFactories;

// The content browser of a folder course and its cards.
void addFolderContentScreens(ScreenFactories& factories);
