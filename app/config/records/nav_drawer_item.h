#pragma once

#include "app/config/records/nav_drawer_item_type.h"
#include "app/config/screen_request.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/asset_image.h"
#include "toolkit/color/color.h"

#include <QString>

#include <optional>

// One row of the side drawer.
struct NavDrawerItem final {
    // A glyph, or a picture (`leading`), before the title.
    std::optional<MaterialIcon> icon;
    std::optional<AssetImage> leading;
    QString title;
    // The screen pushed on tap; absent for items that only act.
    std::optional<ScreenRequest> goTo;
    // The picture's tint; none draws it in its own colours.
    std::optional<tk::Color> color;
    bool showInGuestMode = false;
    // None: the drawer's own text colour.
    std::optional<tk::Color> itemTextColor;
    bool showInTestMode = false;
    bool showOnlyInReviewMode = false;
    NavDrawerItemType itemType = NavDrawerItemType::none;

    friend bool operator==(const NavDrawerItem&, const NavDrawerItem&) = default;
};
