#pragma once

#include "app/config/records/nav_drawer_item_type.h"
#include "app/config/screen_request.h"
#include "app/config/style/material_icon.h"

#include <QString>

#include <optional>

// One row of the side drawer. Minimal form: the fields the flavor's items set;
// the drawer completes it (picture, colours).
struct NavDrawerItem final {
    std::optional<MaterialIcon> icon;
    QString title;
    // The screen pushed on tap; absent for items that only act.
    std::optional<ScreenRequest> goTo;
    bool showInGuestMode = false;
    bool showInTestMode = false;
    bool showOnlyInReviewMode = false;
    NavDrawerItemType itemType = NavDrawerItemType::none;

    friend bool operator==(const NavDrawerItem&, const NavDrawerItem&) = default;
};
