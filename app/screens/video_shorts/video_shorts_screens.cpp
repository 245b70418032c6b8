#include "app/screens/video_shorts/video_shorts_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/video_shorts/video_shorts.h"
#include "app/ui/connect_you_tube_widget.h"

void addVideoShortsScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::VideoShorts,
                  [](const ScreenRequest& request) { return new VideoShorts(request.arguments.value(0).toInt()); });
    factories.add(ScreenId::ConnectYouTubeWidget, [](const ScreenRequest&) { return new ConnectYouTubeWidget; });
}
