#pragma once

#include "app/config/flavor_config.h"
#include "app/config/records/course_tab_ordering.h"
#include "app/config/records/nav_drawer_item.h"

#include <QList>

#include <functional>

// Places the drawer items every flavor shares around the flavor's own and
// returns the whole drawer list.
using NavItemsPlacement = std::function<QList<NavDrawerItem>(QList<NavDrawerItem> flavorItems)>;

// Builds this build's tables (bottom navigation, its review-mode form and its
// aliases, the drawer, the home tile order) and creates the process-wide
// FlavorConfig from them. `navItems` places the flavor's four drawer items
// among the shared ones, and the result becomes the drawer list;
// `courseTabOrdering` is the ordering every flavor shares. Once the
// configuration exists it is returned unchanged.
FlavorConfig& buildLindmarFlavorConfig(const NavItemsPlacement& navItems, CourseTabOrdering courseTabOrdering);
