#include "tests/e2e/driver/e2e_live_meetings.h"

#include "app/api/network_helper.h"
#include "app/helpers/challenge_token.h"
#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/zoom_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_record_data.h"
#include "app/screens/players/live_players/live_youtube_player.h"
#include "app/screens/webinar/webinar.h"
#include "app/screens/zoom/zoom_web_view_screen.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/detach.h"

#include <QPointer>

#include <memory>

namespace {

// A details member as the flow compares it: a text, or a number's digits.
QString detailText(const tk::Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return value.is_number() ? QString::fromStdString(value.dump()) : QString();
}

bool opensMeetingsOutside()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    return configuration && configuration->courseRemoteConfig.EXTERNAL_ZOOM_MEETING_ENABLED == u"1";
}

// The model the flow hands the YouTube player: no live id.
LiveVideoPlayerModel youtubeModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model;
    model.id = detailText(details.id);
    model.courseId = detailText(details.courseId);
    model.ytFlag = detailText(details.ytFlag);
    model.chatId = link;
    model.videoId = detailText(details.videoId);
    model.url = link;
    model.title = detailText(details.title);
    model.image = detailText(details.thumbnail);
    model.liveRewindEnable = QString();
    model.recordingSchedule = QString();
    model.chatStatus = detailText(details.chatStatus);
    model.enablePreview = details.isPreviewEnabled();
    return model;
}

QCoro::Task<> openLiveClassDetails(QPointer<QWidget> page, QString id)
{
    auto challenge = std::make_shared<ChallengeToken>(page.data());
    tk::Json queries = {{"course_id", "9201"}, {"video_id", id}, {"ytflag", "0"}, {"folder_wise_course", "1"}};
    const CourseRecordData details = co_await NetworkHelper().getVideoDetailsById(std::move(queries), challenge);
    if (page)
        (void)openE2eLiveMeeting(page, details);
}

} // namespace

void openE2eLiveClass(QWidget* page, const char* id)
{
    tk::detach(openLiveClassDetails(page, QString::fromUtf8(id)));
}

bool openE2eLiveMeeting(QWidget* page, const CourseRecordData& details)
{
    const QString fileLink = detailText(details.fileLink);
    if (detailText(details.liveType) == u"6") {
        moveTo(page, new Webinar(Security::decrypt(fileLink)));
        return true;
    }
    const QString link = fileLink.isEmpty() ? QString() : Security::decrypt(fileLink);
    if (link.toLower().contains(u"zoom.us")) {
        if (opensMeetingsOutside())
            ZoomHelper::openZoomMeeting(detailText(details.meetingId), detailText(details.meetingPassword));
        else
            moveTo(page, new ZoomWebViewScreen(Security::decrypt(detailText(details.meetingId)),
                                               Security::decrypt(detailText(details.meetingPassword))));
        return true;
    }
    if (detailText(details.ytFlag) == u"1") {
        moveTo(page, new LiveYoutubePlayer({.model = youtubeModel(details, link)}));
        return true;
    }
    return false;
}
