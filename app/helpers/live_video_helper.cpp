#include "app/helpers/live_video_helper.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/challenge_token.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/preview_manager.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/zoom_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/live/course_live_data.h"
#include "app/models/live/live_video_player_model.h"
#include "app/models/video/video_player_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/live_player_picker.h"
#include "config/build_settings.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/dart_text.h"

#include <QPointer>
#include <QVariant>

#include <stdexcept>

namespace LiveVideoHelper {
namespace {

const QString kTryAgainLater = QStringLiteral("Please try again later.");
const QString kSessionNotActive = QStringLiteral("The live session has ended or is not active.");

// A member as text; null as the empty text.
QString text(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

// A member as a player model's text: null stays absent.
std::optional<QString> modelText(const tk::Json& value)
{
    return value.is_null() ? std::nullopt : std::optional(tk::dartText(value));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString domain(const char* setting)
{
    return QString::fromUtf8(setting);
}

// Whether a record carries the server's purchase state: the lists send it as
// text, while a record made from a chat message has a boolean and one made by
// the redirection page none.
bool carriesPurchaseState(const tk::Json& isPurchased)
{
    return isPurchased.is_string();
}

// The access test: bought, free, or a preview whose allowance is left. The
// allowance is counted under the tapped class's id and course.
bool mayWatch(const tk::Json& isPurchased, const tk::Json& freeFlag, const CourseLiveData& clicked)
{
    if (text(isPurchased) == u"1" || text(freeFlag) == u"1")
        return true;
    return text(freeFlag) == u"2" &&
           PreviewManager::instance().shouldAllowPlayback(text(clicked.id), modelText(clicked.courseId));
}

// What every player model takes from the details.
LiveVideoPlayerModel baseModel(const CourseRecordData& details)
{
    return {.id = modelText(details.id),
            .title = modelText(details.title),
            .liveRewindEnable = modelText(details.liveRewindEnable),
            .recordingSchedule = modelText(details.recordingSchedule),
            .chatStatus = modelText(details.chatStatus),
            .enablePreview = details.isPreviewEnabled()};
}

LiveVideoPlayerModel qualitySheetModel(const CourseRecordData& details)
{
    LiveVideoPlayerModel model = baseModel(details);
    model.courseId = modelText(details.courseId);
    model.ytFlag = modelText(details.ytFlag);
    model.chatId = modelText(details.recordingSchedule);
    model.videoId = modelText(details.videoId);
    model.url = QString();
    model.image = modelText(details.thumbnail);
    return model;
}

LiveVideoPlayerModel timeShiftModel(const CourseRecordData& details, const CourseLiveData& clicked, const QString& link)
{
    LiveVideoPlayerModel model = baseModel(details);
    model.courseId = modelText(clicked.courseId);
    model.videoId = modelText(clicked.id);
    model.url = link;
    return model;
}

LiveVideoPlayerModel streamModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model = baseModel(details);
    // The course too: a free preview's allowance is counted under it, as
    // the access test reads it, and the preview bar's "Buy now" opens it.
    model.courseId = modelText(details.courseId);
    model.url = link;
    return model;
}

// The hosted and the YouTube players: the link also as the chat id, and no
// rewind switch.
LiveVideoPlayerModel pagePlayerModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model = baseModel(details);
    model.courseId = modelText(details.courseId);
    model.chatId = link;
    model.videoId = modelText(details.videoId);
    model.url = link;
    model.image = modelText(details.thumbnail);
    model.liveRewindEnable = QString();
    return model;
}

LiveVideoPlayerModel hostedModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model = pagePlayerModel(details, link);
    model.hostedPlayerUrl = modelText(details.videoPlayerUrl);
    model.hostedPlayerToken = modelText(details.videoPlayerToken);
    model.hostedCookieValue = modelText(details.cookieValue);
    model.hostedCookieKey = modelText(details.cookieKey);
    return model;
}

// The YouTube player keys its chat by the video's own id, not by a live id.
LiveVideoPlayerModel youtubeModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model = pagePlayerModel(details, link);
    model.ytFlag = modelText(details.ytFlag);
    model.recordingSchedule = QString();
    return model;
}

ScreenRequest livePlayer(ScreenId id, const LiveVideoPlayerModel& model)
{
    return {id, {QVariant::fromValue(model)}};
}

ScreenRequest webPage(const QString& link)
{
    // With its app bar and no side margin.
    return {ScreenId::MyWebView, {link, true, 0.0}};
}

// The class's recording in the recorded player, none of that player's
// optional parts on.
ScreenRequest recordingPlayer(const CourseRecordData& details, bool folderWise)
{
    const VideoPlayerModel model{.id = text(details.id),
                                 .courseId = text(details.courseId),
                                 .ytFlag = text(details.ytFlag),
                                 .chatId = text(details.recordingSchedule),
                                 .videoId = text(details.videoId),
                                 .url = Security::decrypt(text(details.downloadLink)),
                                 .title = text(details.title),
                                 .image = text(details.thumbnail)};
    return {ScreenId::RecordedVideoPlayer,
            {QVariant::fromValue(model), folderWise, false, QVariant(), QVariant(), QVariant(), false}};
}

QList<PlayerChoice> playerChoices(const CourseRecordData& details, const QString& link, bool folderWise,
                                  MoveToOptions navigation)
{
    const ScreenRequest youtube = livePlayer(ScreenId::LiveYoutubePlayer, youtubeModel(details, link));
    QList<PlayerChoice> choices{{QStringLiteral("Player 1"), youtube, navigation},
                                {QStringLiteral("Player 2"), youtube, navigation}};
    if (!validateDownloadLinks(details))
        choices.append({QStringLiteral("Player 3"), recordingPlayer(details, folderWise), navigation});
    return choices;
}

// The details, the watch attempt reported on the way, both under the loading
// dialog. A record without the server's purchase state is tested for access
// on the details before the attempt is reported; none means refused. Throws
// what the requests throw, and std::invalid_argument without an id or a
// course id.
QCoro::Task<std::optional<CourseRecordData>> fetchDetails(const QWidget* context, CourseLiveData clicked,
                                                          bool folderWise, const Ui& ui)
{
    if (clicked.id.is_null() || clicked.courseId.is_null())
        throw std::invalid_argument("The live class has no id or course id");
    tk::Json queries = tk::Json::object();
    queries["course_id"] = text(clicked.courseId).toStdString();
    queries["video_id"] = text(clicked.id).toStdString();
    queries["ytflag"] = text(clicked.ytFlag).toStdString();
    queries["folder_wise_course"] = flag(folderWise).toStdString();
    tk::Json attempt = tk::Json::object();
    attempt["user_id"] = LocalRepo().getUserId().toStdString();
    attempt["course_id"] = text(clicked.courseId).toStdString();
    attempt["live_course_id"] = text(clicked.id).toStdString();
    attempt["ytFlag"] = text(clicked.ytFlag).toStdString();
    attempt["folder_wise_course"] = flag(folderWise).toStdString();

    const QPointer<const QWidget> guard(context);
    UIHelper::showLoaderDialog(context);
    const auto closeLoader = [&guard] {
        if (guard)
            tk::Navigator::of(guard).pop();
    };
    std::optional<CourseRecordData> details;
    try {
        const std::shared_ptr<ChallengeTokenSource> challenge = ui.challenge(context);
        const NetworkHelper network;
        details = co_await network.getVideoDetailsById(std::move(queries), challenge);
        if (!carriesPurchaseState(clicked.isPurchased) && !mayWatch(details->isPurchased, details->freeFlag, clicked))
            details.reset();
        else
            co_await network.updateVideoWatchAttempts(std::move(attempt));
    } catch (...) {
        closeLoader();
        throw;
    }
    closeLoader();
    co_return details;
}

// The run after the details: the status stops, then the first branch that
// applies. Throws CipherError for a link that does not decipher.
void openForDetails(const QWidget* context, const CourseRecordData& details, const CourseLiveData& clicked,
                    bool folderWise, Road road, const Ui& ui)
{
    const QString status = text(details.liveStatus);
    if (status == u"0") {
        ui.message(context, QStringLiteral("The video is processing, & will be available soon!"));
        handleExceptions(context, road.fromPushNotification, ui);
        return;
    }
    if (status == u"2" || status == u"3") {
        // Said, so that Watch on an ended class is not a dead button.
        ui.message(context, kSessionNotActive);
        handleExceptions(context, road.fromPushNotification, ui);
        return;
    }
    if (status != u"1" && road.fromNotificationHistory) {
        ui.message(context, kSessionNotActive);
        handleExceptions(context, road.fromPushNotification, ui);
        return;
    }

    const MoveToOptions navigation = road.navigation();
    const QString fileLink = text(details.fileLink);
    const QString link = Security::decrypt(fileLink);
    if (text(details.liveType) == u"6") {
        if (fileLink.isEmpty())
            ui.message(context, kSessionNotActive);
        else
            ui.open(context, {ScreenId::Webinar, {link}}, {});
        return;
    }
    if (!text(details.videoPlayerToken).isEmpty()) {
        ui.open(context, livePlayer(ScreenId::ZelLivePlayer, hostedModel(details, link)), navigation);
        return;
    }
    if (!fileLink.isEmpty()) {
        const QString lowered = link.toLower();
        if (lowered.contains(domain(settings::kZoomMeetingDomain))) {
            const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
            if (configuration && configuration->courseRemoteConfig.EXTERNAL_ZOOM_MEETING_ENABLED == u"1") {
                ui.openMeetingApp(context, text(details.meetingId), text(details.meetingPassword));
            } else {
                ui.open(
                    context,
                    {ScreenId::ZoomWebViewScreen,
                     {Security::decrypt(text(details.meetingId)), Security::decrypt(text(details.meetingPassword))}},
                    navigation);
            }
            return;
        }
        if (lowered.contains(domain(settings::kGoogleMeetDomain))) {
            ui.open(context, webPage(link), navigation);
            return;
        }
    }

    const QString streamKind = text(details.ytFlag);
    if (streamKind == u"0" && text(details.liveType) == u"2") {
        ui.message(context, QStringLiteral("Live Interactive Player"));
        return;
    }
    if (streamKind == u"2" && link.contains(domain(settings::kVimeoDomain))) {
        ui.open(context, webPage(link), navigation);
        return;
    }
    if (streamKind == u"1") {
        ui.playerPicker(context, playerChoices(details, link, folderWise, navigation));
        return;
    }
    if (streamKind != u"0")
        return;

    if (!details.livestreamLinks.isEmpty()) {
        ui.qualitySheet(context, {.liveStreamLinks = details.livestreamLinks,
                                  .liveVideoPlayerModel = qualitySheetModel(details),
                                  .folderWiseCourse = folderWise,
                                  .replaceRoute = navigation.pushReplacement});
        return;
    }
    if (opensTimeShiftPlayer(link)) {
        ui.open(context, livePlayer(ScreenId::NewLivePlayer, timeShiftModel(details, clicked, link)), navigation);
        return;
    }
    const ScreenId player = text(details.liveRewindEnable) == u"1" ? ScreenId::LiveRewindVideoPlayerScreen
                                                                   : ScreenId::LiveVideoPlayerScreen;
    ui.open(context, livePlayer(player, streamModel(details, link)), navigation);
}

Ui makeStandardUi()
{
    Ui ui;
    ui.challenge = [](const QWidget* context) {
        return std::make_shared<ChallengeToken>(const_cast<QWidget*>(context));
    };
    ui.qualitySheet = [](const QWidget* context, const VideoQualitiesPopup::Properties& sheet) {
        (void)VideoQualitiesPopup::show(context, sheet);
    };
    ui.playerPicker = [](const QWidget* context, const QList<PlayerChoice>& choices) {
        LivePlayerPicker::Entries entries;
        for (const PlayerChoice& choice : choices) {
            entries.append({choice.label, [navigator = QPointer(&tk::Navigator::of(context)), choice] {
                                if (navigator)
                                    moveTo(navigator, ScreenFactories::shared().make(choice.screen), choice.navigation);
                            }});
        }
        LivePlayerPicker::show(context, std::move(entries));
    };
    // The meeting app's hand-over is not built yet: its stand-in page opens.
    ui.openMeetingApp = [](const QWidget*, const QString& meetingId, const QString& password) {
        ZoomHelper::openZoomMeeting(meetingId, password);
    };
    ui.open = [](const QWidget* context, const ScreenRequest& screen, MoveToOptions navigation) {
        moveTo(context, ScreenFactories::shared().make(screen), navigation);
    };
    ui.message = [](const QWidget* context, const QString& text) { UIHelper::showMessage(context, text); };
    return ui;
}

} // namespace

const Ui& Ui::standard()
{
    static const Ui ui = makeStandardUi();
    return ui;
}

void handleExceptions(const QWidget* context, bool fromPushNotification, const Ui& ui)
{
    if (!fromPushNotification)
        throw std::runtime_error(kUnexpectedError);
    ui.open(context, {.id = ScreenId::Home}, {.clearRoute = true});
}

QCoro::Task<> videoClick(const QWidget* context, CourseLiveData clicked, bool folderWise, Road road, Ui ui)
{
    if (carriesPurchaseState(clicked.isPurchased) && !mayWatch(clicked.isPurchased, clicked.freeFlag, clicked)) {
        ui.message(context, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
        handleExceptions(context, road.fromPushNotification, ui);
        co_return;
    }
    const QPointer<const QWidget> guard(context);
    std::optional<CourseRecordData> details;
    bool failed = false;
    try {
        details = co_await fetchDetails(context, clicked, folderWise, ui);
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    if (!failed && !details) {
        ui.message(guard, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
        handleExceptions(guard, road.fromPushNotification, ui);
        co_return;
    }
    if (!failed) {
        try {
            openForDetails(guard, *details, clicked, folderWise, road, ui);
            co_return;
        } catch (const CipherError&) {}
    }
    ui.message(guard, kTryAgainLater);
    handleExceptions(guard, road.fromPushNotification, ui);
}

} // namespace LiveVideoHelper
