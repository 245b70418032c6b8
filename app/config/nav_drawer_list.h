#pragma once

#include "app/config/records/nav_drawer_item.h"
#include "app/helpers/picture_stand_in_icons.h"

#include <QList>

struct NavDrawerModel;

// The rows of the side drawer: the flavor's built-in list or, outside review
// mode, the list of the cached app settings ("nav_drawer"), and which rows
// show.
namespace NavDrawerList {

// The list to draw: a copy of FlavorConfig::navDrawerItems with the
// "Refer and Earn" item added when the cached configuration turns it on;
// outside review mode, with app settings on, the remote list instead when it
// is not empty.
[[nodiscard]] QList<NavDrawerItem> handleNavDrawerItems();

// The items of the cached "nav_drawer" records in their order, without the
// dropped kinds and with the necessary items added; empty when there are
// none or they do not read (logged by the store).
[[nodiscard]] QList<NavDrawerItem> fromAppSetting();

// One row of a remote record: its title, the kind's drawer picture, the
// kind's screen, every flag off.
[[nodiscard]] NavDrawerItem buildNavDrawerItem(const NavDrawerModel& model);

// Without the eligibility-calculator and social-help items.
[[nodiscard]] QList<NavDrawerItem> removeUnuseTile(QList<NavDrawerItem> items);

// Home first, "Refer and Earn" at max(0, length - 3) when the cached
// configuration turns it on, Logout last, each only where its kind is
// missing. A configuration that cannot be read is logged and the list comes
// back without these.
[[nodiscard]] QList<NavDrawerItem> addNecessaryItems(QList<NavDrawerItem> items);

// The built-in "Refer and Earn" item.
[[nodiscard]] NavDrawerItem referAndEarnItem();

// What leads the row of `item`: its picture when the build has it, else
// the picture's stand-in icon, else its own icon; none when it has neither.
[[nodiscard]] std::optional<PictureOrIcon> leadingOf(const NavDrawerItem& item);

// Whether the row of `item` shows: never the app-category row in this
// build; in guest mode only guest rows; in test mode only test rows.
[[nodiscard]] bool handleNavTilesVisibility(const NavDrawerItem& item);

} // namespace NavDrawerList
