#pragma once

#include "toolkit/color/color.h"

// The colours of the test-pass look: the accent marks the selected category
// and fills the test-pass headers and buttons; the light background is the
// cards' ground. The one place these screens take their colours from.
struct TestPassConfig final {
    tk::Color accentColor{0xFFFF7F0F};
    tk::Color lightBackground{0xFFFBE9DB};

    friend bool operator==(const TestPassConfig&, const TestPassConfig&) = default;
};
