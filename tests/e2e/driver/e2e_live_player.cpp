/*
 * Turns a class id into a player screen: a detached coroutine fetches the details, which are then
 * mapped to a model and a screen id. The page may be gone by the time the answer comes, so it is
 * held by QPointer. The mapping can also be used alone, with details already at hand.
 */
#include "tests/e2e/driver/e2e_live_player.h"

#include "app/api/network_helper.h"
#include "app/config/screen_factories.h"
#include "app/helpers/challenge_token.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/live/live_video_player_model.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"

#include <QPointer>
#include <QVariant>

#include <exception>

namespace {

QString e2eLiveStreamLink(const CourseRecordData& details)
{
    // The list is tested first because front() needs at least one element.
    const QString path =
        details.livestreamLinks.isEmpty() ? courseText(details.fileLink) : details.livestreamLinks.front().path;
    return Security::decrypt(path);
}

// The parameters are taken by value: the coroutine goes on after its caller has returned, when a
// reference could dangle.
QCoro::Task<> fetchAndOpenE2eLivePlayer(QPointer<QWidget> page, QString classId)
{
    tk::Json queries = tk::Json::object();
    queries["video_id"] = classId.toStdString();
    queries["ytflag"] = "0";
    queries["folder_wise_course"] = "1";
    try {
        const std::shared_ptr<ChallengeTokenSource> challenge = std::make_shared<ChallengeToken>(page.data());
        const NetworkHelper api;
        const CourseRecordData details = co_await api.getVideoDetailsById(std::move(queries), challenge);
        // Making the player is inside the try too, so a std::exception thrown there ends in the
        // same message as a failed fetch.
        if (page)
            moveTo(page, e2eLivePlayerFor(details));
    } catch (const std::exception&) {
        if (page)
            UIHelper::showMessage(page, QStringLiteral("Please try again later."));
    }
}

} // namespace

void openE2eLivePlayer(QWidget* page, const char* classId)
{
    tk::detach(fetchAndOpenE2eLivePlayer(page, QString::fromUtf8(classId)));
}

QWidget* e2eLivePlayerFor(const CourseRecordData& details)
{
    // Fields left out, among them courseId and videoId, keep the model's defaults.
    const LiveVideoPlayerModel model{.id = courseText(details.id),
                                     .url = e2eLiveStreamLink(details),
                                     .title = courseText(details.title),
                                     .liveRewindEnable = courseText(details.liveRewindEnable),
                                     .recordingSchedule = courseText(details.recordingSchedule),
                                     .chatStatus = courseText(details.chatStatus),
                                     .enablePreview = details.isPreviewEnabled()};
    // Only the exact text "1" picks the rewind player; an empty value or "0" gives the plain one.
    const ScreenId player =
        model.liveRewindEnable == u"1" ? ScreenId::LiveRewindVideoPlayerScreen : ScreenId::LiveVideoPlayerScreen;
    return ScreenFactories::shared().make({player, {QVariant::fromValue(model)}});
}
