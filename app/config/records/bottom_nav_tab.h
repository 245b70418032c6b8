#pragma once

#include "app/config/records/bottom_nav_item.h"
#include "app/config/screen_request.h"

// One tab of the bottom navigation: the bar's item and the screen the tab
// shows. A list of them, in bar order, is the bottom navigation.
struct BottomNavTab final {
    BottomNavItem item;
    ScreenRequest screen;

    friend bool operator==(const BottomNavTab&, const BottomNavTab&) = default;
};
