#include "app/screens/players/player_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/players/general_video_player.h"

#include <QVariant>

void addPlayerScreens(ScreenFactories& factories)
{
    factories.add(ScreenId::GeneralVideoPlayer, [](const ScreenRequest& spec) {
        const QVariant appBar = spec.arguments.value(1);
        return new GeneralVideoPlayer({
            .videoUrl = spec.arguments.value(0).toString(),
            .showAppBar = !appBar.isValid() || appBar.toBool(),
            .autoPlay = spec.arguments.value(2).toBool(),
            .failureView = spec.arguments.value(3).value<ScreenPart>(),
        });
    });
}
