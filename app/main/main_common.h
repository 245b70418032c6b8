#pragma once

// The start every flavor shares, once the FlavorConfig exists: the flavor's
// Firebase app, crash reporting of uncaught errors, the app's screens, and the
// root Quorvel handed to the engine.
void mainCommon();
