#pragma once

// The entry of the Lindmar flavor: builds this build's tables and the
// process-wide FlavorConfig, then runs the common start.
void mainLindmar();
