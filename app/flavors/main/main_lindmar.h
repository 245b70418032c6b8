#pragma once

// The entry of the Lindmar flavor.
void mainLindmar();
