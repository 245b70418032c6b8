#include "app/screens/home/home_area_screens.h"

#include "app/config/screen_factories.h"
#include "app/models/home/quick_link_data.h"
#include "app/screens/app_categories/app_categories_screen.h"
#include "app/screens/dashboard/recent_courses.h"
#include "app/screens/featured_classes/featured_classes.h"
#include "app/screens/my_zone/my_zone.h"
#include "app/screens/nav_drawer/nav_drawer.h"
#include "app/screens/quick_links/quick_links.h"
#include "app/screens/recent_activity/recent_activity_screen.h"
#include "app/screens/search/search.h"
#include "app/ui/tiles/quick_link_card.h"

void addHomeAreaScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::NavDrawer, [](const ScreenRequest&) { return new NavDrawer; });
    // (title)
    factories.add(ScreenId::QuickLinks,
                  [](const ScreenRequest& spec) { return new QuickLinks(spec.arguments.value(0).toString()); });
    // (quick link)
    factories.add(ScreenId::QuickLinkCard, [](const ScreenRequest& spec) {
        return new QuickLinkCard(spec.arguments.value(0).value<QuickLinkData>());
    });
    // (title)
    factories.add(ScreenId::FeaturedClasses,
                  [](const ScreenRequest& spec) { return new FeaturedClasses(spec.arguments.value(0).toString()); });
    factories.add(ScreenId::RecentCourses, [](const ScreenRequest&) { return new RecentCourses; });
    // The callers' flag, direction and flag are not read.
    factories.add(ScreenId::RecentActivityScreen, [](const ScreenRequest&) { return new RecentActivityScreen; });
    // (page header, title)
    factories.add(ScreenId::MyZone, [](const ScreenRequest& spec) {
        return new MyZone(spec.arguments.value(0).toBool(), spec.arguments.value(1).toString());
    });
    factories.add(ScreenId::AppCategoriesScreen, [](const ScreenRequest&) { return new AppCategoriesScreen; });
    factories.add(ScreenId::Search, [](const ScreenRequest&) { return new Search; });
}
