#include "app/flavors/main/main_lindmar.h"

#include "app/config/lindmar_flavor_config.h"
#include "app/main/main_common.h"

void mainLindmar()
{
    // The drawer items every flavor shares are not built yet, so the flavor's
    // own make the whole drawer.
    const auto navItems = [](QList<NavDrawerItem> flavorItems) { return flavorItems; };
    (void)buildLindmarFlavorConfig(navItems, CourseTabOrdering{});
    mainCommon();
}
