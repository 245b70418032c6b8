#include "app/config/placeholder_screens.h"

#include "app/config/placeholder_screen.h"
#include "app/config/screen_factories.h"

namespace {

// Every screen still shown as a placeholder, in one list so they are easy to
// count and to replace.
constexpr ScreenId kPlaceholderScreens[] = {
    ScreenId::Dashboard,     ScreenId::FilterFolderCoursesScreen,
    ScreenId::MyZone,        ScreenId::ChatScreen,
    ScreenId::Downloads,     ScreenId::DoravUvezo,
    ScreenId::Discussion,    ScreenId::VideoTimetable,
    ScreenId::StudentReport,
};

} // namespace

void addPlaceholderScreens(ScreenFactories& factories)
{
    for (const ScreenId id : kPlaceholderScreens) {
        factories.add(id, [](const ScreenRequest& spec) { return new PlaceholderScreen(screenName(spec.id)); });
    }
}
