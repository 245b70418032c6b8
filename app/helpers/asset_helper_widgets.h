#pragma once

#include "app/ui/common_app_bar.h"

class QIcon;

// The parts of the picture catalogue (asset_helper.h) that need widgets.
namespace AssetHelper {

// The app-bar buttons' pictures, the flavor's "search.png" and
// "notification.png", tinted with FlavorConfig.homeAppBarIconColor where
// they are opaque. Made on first use and shared afterwards.
[[nodiscard]] const QIcon& searchIcon();
[[nodiscard]] const QIcon& notificationIcon();
// The home bar's drawer button picture, the flavor's "drawerIcon.png", tinted
// the same way.
[[nodiscard]] const QIcon& drawerIcon();

// A new common app bar, e.g. commonAppBar({.titleText = title}).
[[nodiscard]] CommonAppBar* commonAppBar(CommonAppBar::Properties properties = {});

} // namespace AssetHelper
