#include "app/screens/players/player_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/players/general_video_player.h"
#include "app/screens/players/live_players/live_rewind_video_player_screen.h"
#include "app/screens/players/live_players/live_video_player_screen.h"
#include "app/screens/players/live_players/live_youtube_player.h"
#include "app/screens/players/live_players/new_live_player.h"
#include "app/screens/players/live_players/zel_live_player.h"
#include "app/screens/players/player_one_youtube.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/screens/players/velvo.h"
#include "app/screens/players/webview_player.h"
#include "app/screens/players/wendlecrow_video_disclaimer_screen.h"
#include "app/screens/players/zel_recorded_player.h"
#include "app/screens/webinar/webinar.h"
#include "app/screens/zoom/zoom_web_view_screen.h"

#include <QVariant>

#include <type_traits>

namespace {

// The argument's value when it holds a `T`; none when it is left out.
template<typename T>
std::optional<T> playerArgument(const QVariant& argument)
{
    if (argument.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return argument.value<T>();
}

// A live player made from the LiveVideoPlayerModel its opener hands over
// (an empty one when it hands none).
template<typename Screen>
void addLivePlayer(ScreenFactories& factories, ScreenId id)
{
    factories.add(id, [](const ScreenRequest& request) -> QWidget* {
        LiveVideoPlayerModel model =
            playerArgument<LiveVideoPlayerModel>(request.arguments.value(0)).value_or(LiveVideoPlayerModel{});
        if constexpr (std::is_same_v<Screen, LiveYoutubePlayer>)
            return new Screen({.model = std::move(model)});
        else
            return new Screen(std::move(model));
    });
}

} // namespace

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
    factories.add(ScreenId::RecordedVideoPlayer, [](const ScreenRequest& spec) {
        const QVariantList& arguments = spec.arguments;
        return new RecordedVideoPlayer({
            .video = playerArgument<VideoPlayerModel>(arguments.value(0)).value_or(VideoPlayerModel{}),
            .isFolderWise = arguments.value(1).toBool(),
            .isPortrait = arguments.value(2).toBool(),
            .videoData = playerArgument<CourseRecordData>(arguments.value(3)),
            .qualityLinks = playerArgument<RecordedVideoPlayer::QualityLinks>(arguments.value(4))
                                .value_or(RecordedVideoPlayer::QualityLinks{}),
            .courseData = playerArgument<AllCourseData>(arguments.value(5)),
            .isAudio = arguments.value(6).toBool(),
        });
    });
    factories.add(ScreenId::Velvo, [](const ScreenRequest& request) {
        const QVariantList& arguments = request.arguments;
        return new Velvo({
            .video = playerArgument<VideoPlayerModel>(arguments.value(0)),
            .videoPath = playerArgument<QString>(arguments.value(1)),
            .downloaded = arguments.value(2).toBool(),
            .videoData = playerArgument<CourseRecordData>(arguments.value(3)),
            .isFolderWise = arguments.value(4).toBool(),
            .courseData = playerArgument<AllCourseData>(arguments.value(5)),
        });
    });
    factories.add(ScreenId::WebViewPlayer, [](const ScreenRequest& request) {
        const QVariantList& arguments = request.arguments;
        return new WebViewPlayer({
            .video = playerArgument<VideoPlayerModel>(arguments.value(0)).value_or(VideoPlayerModel{}),
            .isFolderWise = arguments.value(1).toBool(),
            .videoData = playerArgument<CourseRecordData>(arguments.value(2)),
            .courseData = playerArgument<AllCourseData>(arguments.value(3)),
        });
    });
    factories.add(ScreenId::ZelRecordedPlayer, [](const ScreenRequest& request) {
        const QVariantList& arguments = request.arguments;
        return new ZelRecordedPlayer({
            .videoData = playerArgument<CourseRecordData>(arguments.value(0)).value_or(CourseRecordData{}),
            .courseData = playerArgument<AllCourseData>(arguments.value(2)).value_or(AllCourseData{}),
            .isFolderWise = arguments.value(1).toBool(),
        });
    });
    factories.add(ScreenId::PlayerOneYoutube, [](const ScreenRequest& request) {
        return new PlayerOneYoutube(
            {.link = request.arguments.value(0).toString(), .title = request.arguments.value(1).toString()});
    });
    addLivePlayer<NewLivePlayer>(factories, ScreenId::NewLivePlayer);
    addLivePlayer<LiveVideoPlayerScreen>(factories, ScreenId::LiveVideoPlayerScreen);
    addLivePlayer<LiveRewindVideoPlayerScreen>(factories, ScreenId::LiveRewindVideoPlayerScreen);
    addLivePlayer<ZelLivePlayer>(factories, ScreenId::ZelLivePlayer);
    addLivePlayer<LiveYoutubePlayer>(factories, ScreenId::LiveYoutubePlayer);
    // The live classes' meetings and webinars, which the live-class flow
    // opens beside its players: the meeting number and password, deciphered;
    // the webinar's link.
    factories.add(ScreenId::ZoomWebViewScreen, [](const ScreenRequest& request) {
        return new ZoomWebViewScreen(request.arguments.value(0).toString(), request.arguments.value(1).toString());
    });
    factories.add(ScreenId::Webinar,
                  [](const ScreenRequest& request) { return new Webinar(request.arguments.value(0).toString()); });
    factories.add(ScreenId::WendlecrowVideoDisclaimerScreen,
                  [](const ScreenRequest&) { return new WendlecrowVideoDisclaimerScreen; });
}
