#pragma once

class ScreenFactories;

// Registers the OMR result under its screen id: (the attempt record).
void addOmrTestScreens(ScreenFactories& factories);
