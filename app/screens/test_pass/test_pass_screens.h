#pragma once

class ScreenFactories;

// Registers the test-pass catalogue and the test-pass attempts.
void addTestPassScreens(ScreenFactories& factories);
