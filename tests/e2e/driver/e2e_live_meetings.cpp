/*
 * Picks what to open for a class by testing its details in a fixed order: live type "6", then a
 * decrypted link holding "zoom.us", then a YouTube flag of "1". The first match wins, so a Zoom
 * link with the flag set still opens as a meeting. The YouTube model reuses the link decrypted for
 * the Zoom test.
 */
#include "tests/e2e/driver/e2e_live_meetings.h"

#include "app/helpers/page_route.h"
#include "app/helpers/security.h"
#include "app/helpers/zoom_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/players/live_players/live_youtube_player.h"
#include "app/screens/webinar/webinar.h"
#include "app/screens/zoom/zoom_web_view_screen.h"
#include "app/storage/local_repo.h"

namespace {

bool opensMeetingsOutside()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    // With no stored configuration the answer is false, and meetings open in the web view.
    return configuration && configuration->courseRemoteConfig.EXTERNAL_ZOOM_MEETING_ENABLED == u"1";
}

// The model the flow hands the YouTube player: no live id.
LiveVideoPlayerModel youtubeModel(const CourseRecordData& details, const QString& link)
{
    LiveVideoPlayerModel model;
    model.id = courseText(details.id);
    model.courseId = courseText(details.courseId);
    model.ytFlag = courseText(details.ytFlag);
    model.chatId = link;
    model.videoId = courseText(details.videoId);
    model.url = link;
    model.title = courseText(details.title);
    model.image = courseText(details.thumbnail);
    model.liveRewindEnable = QString();
    model.recordingSchedule = QString();
    model.chatStatus = courseText(details.chatStatus);
    model.enablePreview = details.isPreviewEnabled();
    return model;
}

} // namespace

bool openE2eLiveMeeting(QWidget* page, const CourseRecordData& details)
{
    const QString fileLink = courseText(details.fileLink);
    if (courseText(details.liveType) == u"6") {
        moveTo(page, new Webinar(Security::decrypt(fileLink)));
        return true;
    }
    // An empty link skips decryption and fails the Zoom test, so a class without one can still
    // open through its YouTube flag.
    const QString link = fileLink.isEmpty() ? QString() : Security::decrypt(fileLink);
    if (link.toLower().contains(u"zoom.us")) {
        // The helper gets the id and password as stored, while the web view gets them decrypted.
        // Both ways return true, though the first pushes no screen here.
        if (opensMeetingsOutside())
            ZoomHelper::openZoomMeeting(courseText(details.meetingId), courseText(details.meetingPassword));
        else
            moveTo(page, new ZoomWebViewScreen(Security::decrypt(courseText(details.meetingId)),
                                               Security::decrypt(courseText(details.meetingPassword))));
        return true;
    }
    if (courseText(details.ytFlag) == u"1") {
        moveTo(page, new LiveYoutubePlayer({.model = youtubeModel(details, link)}));
        return true;
    }
    return false;
}
