#pragma once

#include <QString>

// The client builds of the platform, in the platform's fixed order of builds;
// per-flavor code compares positions (position(flavor)). Only this build's
// flavor has a name here: the other builds are known by their positions.
enum class Flavors : int { lindmar = 167 };

[[nodiscard]] constexpr int position(Flavors flavor)
{
    return static_cast<int>(flavor);
}

// "Flavors." followed by the value's name; a position without a name here
// shows as its number.
[[nodiscard]] QString toString(Flavors flavor);
