/*
 * Runs a tap on a recorded item from request to player. onVideoClick first awaits getVideoDetails,
 * which shows the disclaimer, fetches the record and reports the attempt; openPlayer then checks
 * the live status, settles the framing and switches on linkRule. Record members are JSON values,
 * compared in the text form that field() gives. Whatever is shown goes through the Ui callbacks,
 * except the loading dialog, which is pushed and popped directly. Failures travel as exceptions to
 * onVideoClick unless a branch has its own message for them.
 */
#include "app/helpers/recorded_helper.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/challenge_token.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/video/recorded_video_quality_model.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/storage/local_repo.h"
#include "app/ui/framing_question.h"
#include "config/build_settings.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/text/dart_text.h"

#include <QPointer>
#include <QVariant>

#include <stdexcept>

namespace RecordedHelper {
namespace {

// The lowest zelVersion that alone makes an item hosted; 5 itself counts.
constexpr double kHostedStreamVersion = 5;

// A member as text; null as the empty text.
QString field(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

// Judges the text form, so a null member and an empty text are treated alike.
bool isBlank(const tk::Json& value)
{
    return UIHelper::isStringNOE(field(value));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A version that does not parse, blank included, leaves only the second test, which needs both
// token and url. Version "4" with both is hosted; "4" with the token alone is not.
bool isHosted(const CourseRecordData& details)
{
    bool number = false;
    const double version = field(details.zelVersion).toDouble(&number);
    return (number && version >= kHostedStreamVersion) ||
           (!isBlank(details.videoPlayerToken) && !isBlank(details.videoPlayerUrl));
}

// The player model every branch starts from.
VideoPlayerModel playerModel(const CourseRecordData& details)
{
    // Type "3" marks the item as DRM here; the hosted branch of openPlayer clears that mark again.
    const QString type = field(details.recordingType);
    return {.id = field(details.id),
            .courseId = field(details.courseId),
            .ytFlag = field(details.ytFlag),
            .chatId = field(details.recordingSchedule),
            .videoId = field(details.videoId),
            .title = field(details.title),
            .image = field(details.thumbnail),
            .recordingType = type,
            .isDrm = !UIHelper::isStringNOE(type) && type == u"3"};
}

// The details, the watch attempt reported on the way. The loading dialog
// covers both requests; a failure closes it and goes to the run, which
// shows it once.
QCoro::Task<CourseRecordData> getVideoDetails(const QWidget* context, CourseRecordData item, AllCourseData course,
                                              bool folderWise, const Ui& ui)
{
    // Comes before the loading dialog and both requests, so a refusal sends nothing. The exception
    // reaches onVideoClick, which shows its text.
    if (!co_await ui.showVideoDisclaimer(context))
        throw std::runtime_error("User did not agree to the disclaimer");
    const QPointer<const QWidget> guard(context);
    if (!guard)
        throw std::runtime_error("The page has closed");
    // Each way out below has to pop this dialog exactly once while the page exists.
    UIHelper::showLoaderDialog(context);
    tk::Json queries = tk::Json::object();
    queries["course_id"] = field(item.courseId).toStdString();
    queries["video_id"] = field(item.id).toStdString();
    queries["ytflag"] = field(item.ytFlag).toStdString();
    queries["folder_wise_course"] = flag(folderWise).toStdString();
    const QString linked = field(course.linkedCourseId);
    // A linked course of "-1" counts as none, like a blank one; the two linked keys are sent
    // together or not at all.
    if (!UIHelper::isStringNOE(linked) && linked != u"-1") {
        queries["linked_course_id"] = linked.toStdString();
        queries["lc_app_api_url"] = FlavorConfig::instance().baseUrlAlias.value_or(QString()).toStdString();
    }
    // The key names differ from the query above: the item's id goes as live_course_id instead of
    // video_id, and the flag is spelled ytFlag, not ytflag.
    tk::Json attempt = tk::Json::object();
    attempt["user_id"] = LocalRepo().getUserId().toStdString();
    attempt["course_id"] = field(item.courseId).toStdString();
    attempt["live_course_id"] = field(item.id).toStdString();
    attempt["ytFlag"] = field(item.ytFlag).toStdString();
    attempt["folder_wise_course"] = flag(folderWise).toStdString();
    CourseRecordData details;
    try {
        const std::shared_ptr<ChallengeTokenSource> challenge = ui.challenge(context);
        // The attempt is reported only after the details have arrived. If that report fails, the
        // fetched details are dropped and the run ends with the failure.
        details = co_await NetworkHelper().getVideoDetailsById(std::move(queries), challenge);
        co_await NetworkHelper().updateVideoWatchAttempts(std::move(attempt));
    } catch (...) {
        // Closes the loader before rethrowing, so the message that onVideoClick shows is not
        // stacked on it. With the page gone there is no navigator to ask.
        if (guard)
            tk::Navigator::of(guard).pop();
        throw;
    }
    if (guard)
        tk::Navigator::of(guard).pop();
    co_return details;
}

// Label to deciphered path of every download link, in list order; a later
// link of a label replaces the earlier one in its place.
RecordedVideoPlayer::QualityLinks directQualityLinks(const CourseRecordData& details)
{
    // Links A/p1, B/p2, A/p3 give A/p3, B/p2. A list of pairs keeps the order, which a sorted map
    // would lose.
    RecordedVideoPlayer::QualityLinks links;
    for (const CourseRecordedDownloadLink& link : details.downloadLinks) {
        const QString path = Security::decrypt(link.path);
        const auto same =
            std::find_if(links.begin(), links.end(), [&](const auto& entry) { return entry.first == link.quality; });
        if (same != links.end())
            same->second = path;
        else
            links.append({link.quality, path});
    }
    return links;
}

// The arguments are positional, so their order and types must match what the factory for this
// screen reads.
ScreenRequest recordedPlayer(const VideoPlayerModel& model, bool folderWise, bool portrait,
                             const CourseRecordData& details, const RecordedVideoPlayer::QualityLinks& links,
                             const AllCourseData& course)
{
    return {ScreenId::RecordedVideoPlayer,
            {QVariant::fromValue(model), folderWise, portrait, QVariant::fromValue(details), QVariant::fromValue(links),
             QVariant::fromValue(course), false}};
}

ScreenRequest webViewPlayer(const VideoPlayerModel& model, bool folderWise, const CourseRecordData& details,
                            const AllCourseData& course)
{
    return {ScreenId::WebViewPlayer,
            {QVariant::fromValue(model), folderWise, QVariant::fromValue(details), QVariant::fromValue(course)}};
}

// The run after the details: the transcoding check, the framing question and
// the player of the link rule.
QCoro::Task<> openPlayer(const QWidget* context, CourseRecordData details, AllCourseData course, bool folderWise,
                         const Ui& ui)
{
    const QString liveStatus = field(details.liveStatus);
    // Any other status, blank included, goes on to playback.
    if (liveStatus == u"0" || liveStatus == u"2") {
        ui.message(context, QStringLiteral("TRANSCODING IN PROGRESS"));
        co_return;
    }
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    // Direct mode needs a stored configuration with exactly "0"; without a configuration the
    // quality sheet is used.
    const bool direct =
        configuration && configuration->courseRemoteConfig.SHOW_QUALITY_DROPDOWN_IN_PLAYER == QStringLiteral("0");
    bool portrait = false;
    // Asked before the link rule is worked out, so dismissing the question ends the run silently
    // whatever the item holds. The answer reaches the quality sheet and the recorded player; the
    // other players are opened without it.
    if (configuration && isOn(configuration->basicRemoteConfig.SET_PORTRAIT_ON_LANDSCAPE)) {
        const QPointer<const QWidget> guard(context);
        const std::optional<bool> answer = co_await ui.showPlayInPortraitDialog(context);
        if (!answer || !guard)
            co_return;
        portrait = *answer;
    }

    VideoPlayerModel model = playerModel(details);
    // The sheet takes a copy of the model, so branches that change the model afterwards must
    // assign it to the sheet again.
    VideoQualitiesPopup::Properties sheet{.videoPlayerModel = model,
                                          .folderWiseCourse = folderWise,
                                          .isPortrait = portrait,
                                          .videoData = details,
                                          .courseData = course};
    // linkRule can throw on an undecipherable file link; no branch has started by then, and
    // onVideoClick reports it.
    switch (linkRule(details)) {
    case LinkRule::hosted:
        if (details.downloadLinks.isEmpty()) {
            ui.open(context, {ScreenId::ZelRecordedPlayer,
                              {QVariant::fromValue(details), folderWise, QVariant::fromValue(course)}});
            co_return;
        }
        // Leaves the DRM mark unset, not false, even for a hosted item of type "3".
        model.isDrm.reset();
        model.encryptedLinks = details.encryptedLinks;
        sheet.videoPlayerModel = model;
        sheet.downloadLinks = details.downloadLinks;
        sheet.allowNativePlayer = true;
        ui.qualitySheet(context, sheet);
        co_return;
    case LinkRule::streamLinks: {
        // The request below suspends the run, and the page may close meanwhile; context must not
        // be used afterwards unless this guard still holds.
        const QPointer<const QWidget> guard(context);
        QList<RecordedVideoQualityModel> links;
        try {
            // Caught here so the user reads the DRM wording below instead of the general error
            // description.
            links = co_await NetworkHelper().getMpdLinks(folderWise, field(details.id));
        } catch (...) {
            if (guard)
                ui.message(guard, QStringLiteral("Unable to fetch DRM links. Please try again."));
            co_return;
        }
        if (!guard)
            co_return;
        model.encryptedLinks = details.encryptedLinks;
        // Only the first stream link is used. An empty reply leaves streamLink as it was and the
        // sheet still opens on the download links.
        if (!links.isEmpty())
            model.streamLink = links.front().link;
        sheet.videoPlayerModel = model;
        sheet.downloadLinks = details.downloadLinks;
        ui.qualitySheet(context, sheet);
        co_return;
    }
    case LinkRule::mediaQualities: {
        const QPointer<const QWidget> guard(context);
        UIHelper::showLoaderDialog(context);
        QList<RecordedVideoQualityModel> qualities;
        // Records the outcome so that success and failure share the single pop below.
        bool fetched = true;
        try {
            // Deciphering the media id sits inside the try, so an id that does not decipher gives
            // the same message as a failed request.
            qualities = co_await NetworkHelper().getMediaIDVideoQualityLinks(Security::decrypt(field(details.mediaId)));
        } catch (...) {
            fetched = false;
        }
        if (!guard)
            co_return;
        // Must precede the message and the sheet, since pop() removes whatever is on top.
        tk::Navigator::of(guard).pop();
        if (!fetched) {
            ui.message(context, QStringLiteral("Unable to fetch video qualities. Please try again."));
            co_return;
        }
        sheet.qualityLinks = qualities;
        ui.qualitySheet(context, sheet);
        co_return;
    }
    case LinkRule::downloadLinks:
        model.encryptedLinks = details.encryptedLinks;
        if (direct) {
            // back() has an element because linkRule picks this case only for a non-empty list.
            // The player starts on the last link and gets the full set as its quality choices.
            model.url = Security::decrypt(details.downloadLinks.back().path);
            ui.open(context, recordedPlayer(model, folderWise, portrait, details, directQualityLinks(details), course));
            co_return;
        }
        sheet.videoPlayerModel = model;
        sheet.downloadLinks = details.downloadLinks;
        ui.qualitySheet(context, sheet);
        co_return;
    case LinkRule::vimeo:
        model.url = Security::decrypt(field(details.fileLink));
        ui.open(context, webViewPlayer(model, folderWise, details, course));
        co_return;
    case LinkRule::videoPlatform:
        ui.open(context,
                {ScreenId::PlayerOneYoutube, {Security::decrypt(field(details.fileLink)), field(details.title)}});
        co_return;
    case LinkRule::noLink:
        ui.message(context, QStringLiteral("Url is empty"));
        co_return;
    case LinkRule::downloadLink:
        model.url = Security::decrypt(field(details.downloadLink));
        // The empty braces pass no quality links, as there is just the one address.
        ui.open(context, recordedPlayer(model, folderWise, portrait, details, {}, course));
        co_return;
    case LinkRule::embed:
        model.url = Security::decrypt(field(details.embedUrl));
        model.encryptedLinks = details.encryptedLinks;
        ui.open(context, webViewPlayer(model, folderWise, details, course));
        co_return;
    }
}

Ui makeStandardUi()
{
    Ui ui;
    ui.challenge = [](const QWidget* context) {
        // The token source takes a mutable widget, while the callbacks carry a const one.
        return std::make_shared<ChallengeToken>(const_cast<QWidget*>(context));
    };
    ui.showVideoDisclaimer = [](const QWidget* context) -> QCoro::Task<bool> {
        QWidget* disclaimer = StyleHelper::getVideoDisclaimerScreen();
        // No disclaimer screen means nothing to agree to, so the run continues.
        if (!disclaimer)
            co_return true;
        const std::optional<bool> agreed = co_await tk::Navigator::of(context).push<bool>(tk::pageRoute(disclaimer));
        // Leaving the screen without an answer counts as a refusal.
        co_return agreed.value_or(false);
    };
    ui.showPlayInPortraitDialog = [](const QWidget* context) { return showFramingQuestion(context); };
    ui.qualitySheet = [](const QWidget* context, const VideoQualitiesPopup::Properties& sheet) {
        (void)VideoQualitiesPopup::show(context, sheet);
    };
    ui.open = [](const QWidget* context, const ScreenRequest& player) {
        moveTo(context, ScreenFactories::shared().make(player));
    };
    ui.message = [](const QWidget* context, const QString& text) { UIHelper::showMessage(context, text); };
    return ui;
}

} // namespace

// The result is true for unusable links, which is what the Vimeo test in linkRule asks for. One
// bad link is enough: "0" and "abc" give true.
bool validateDownloadLinks(const CourseRecordData& item)
{
    const auto unusable = [](const tk::Json& link) {
        const QString text = field(link);
        return UIHelper::isStringNOE(text) || text == u"0" || text == u"'";
    };
    return unusable(item.downloadLink) || unusable(item.downloadLink2);
}

// The order of these tests decides. An embed url outranks a media id and download links, though
// the enum lists it last: a record with both an embed url and a media id gives embed.
LinkRule linkRule(const CourseRecordData& details)
{
    if (isHosted(details))
        return LinkRule::hosted;
    const QString type = field(details.recordingType);
    // A type "3" record without download links is not refused; it falls through to the tests
    // below.
    if (!UIHelper::isStringNOE(type) && type == u"3" && !details.downloadLinks.isEmpty())
        return LinkRule::streamLinks;
    if (!isBlank(details.embedUrl))
        return LinkRule::embed;
    if (!isBlank(details.mediaId))
        return LinkRule::mediaQualities;
    if (!details.downloadLinks.isEmpty())
        return LinkRule::downloadLinks;
    const QString ytFlag = field(details.ytFlag);
    // The cheap tests come first, so only a record flagged "2" with a file link is deciphered and
    // can throw here. One that is not a Vimeo page moves on to the download link tests.
    if (ytFlag == u"2" && !isBlank(details.fileLink) &&
        Security::decrypt(field(details.fileLink))
            .contains(QString::fromUtf8(settings::kVimeoDomain), Qt::CaseInsensitive) &&
        validateDownloadLinks(details))
        return LinkRule::vimeo;
    if (ytFlag == u"1")
        return LinkRule::videoPlatform;
    if (isBlank(details.downloadLink))
        return LinkRule::noLink;
    return LinkRule::downloadLink;
}

const Ui& Ui::standard()
{
    // Built on first use and shared from then on; callers of onVideoClick get a copy through the
    // default argument.
    static const Ui ui = makeStandardUi();
    return ui;
}

// The parameters are taken by value so they live in the coroutine frame; the inner tasks hold
// references to this ui across their own suspensions.
QCoro::Task<> onVideoClick(const QWidget* context, CourseRecordData item, AllCourseData course, bool folderWise, Ui ui)
{
    const QPointer<const QWidget> guard(context);
    try {
        // The item is finished with after this call and is moved, while the course is copied
        // because openPlayer still needs it.
        CourseRecordData details = co_await getVideoDetails(context, std::move(item), course, folderWise, ui);
        if (!guard)
            co_return;
        co_await openPlayer(context, std::move(details), std::move(course), folderWise, ui);
    } catch (...) {
        // Once the page has closed, a failure is dropped without a message.
        if (guard)
            ui.message(guard, QString::fromStdString(tk::describeError(std::current_exception())));
    }
}

} // namespace RecordedHelper
