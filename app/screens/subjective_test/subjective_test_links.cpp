#include "app/screens/subjective_test/subjective_test_links.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/video/video_player_model.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"

namespace subjective_test_links {

void openPdf(const QWidget* context, const std::optional<CourseWiseDownloadData>& grouping, const QString& title,
             const QString& id, const QString& link, const QString& saveFlag)
{
    moveTo(context,
           ScreenFactories::shared().make(pdfViewerRequest(
               {.courseWiseDownloadData = grouping, .title = title, .id = id, .link = link, .saveFlag = saveFlag})));
}

void openDiscussionVideo(const QWidget* context, const QString& resultId, const QString& link)
{
    const VideoPlayerModel video{.id = resultId, .url = link, .title = QStringLiteral("Discussion Video")};
    moveTo(context,
           ScreenFactories::shared().make({ScreenId::RecordedVideoPlayer, {QVariant::fromValue(video), false, false}}));
}

} // namespace subjective_test_links
