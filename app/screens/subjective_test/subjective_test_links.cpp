#include "app/screens/subjective_test/subjective_test_links.h"

#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/models/video/video_player_model.h"

#include <QVariantMap>

namespace subjective_test_links {

void openPdf(const QWidget* context, const std::optional<CourseWiseDownloadData>& grouping, const QString& title,
             const QString& id, const QString& link, const QString& saveFlag)
{
    const QVariant filedUnder = grouping ? QVariant(QVariantMap{{QStringLiteral("thumbnail"), grouping->thumbnail},
                                                                {QStringLiteral("name"), grouping->name},
                                                                {QStringLiteral("type"), grouping->type}})
                                         : QVariant();
    moveTo(context, ScreenFactories::shared().make({ScreenId::MyPDFViewer, {filedUnder, title, id, link, saveFlag}}));
}

void openDiscussionVideo(const QWidget* context, const QString& resultId, const QString& link)
{
    const VideoPlayerModel video{.id = resultId, .url = link, .title = QStringLiteral("Discussion Video")};
    moveTo(context,
           ScreenFactories::shared().make({ScreenId::RecordedVideoPlayer, {QVariant::fromValue(video), false, false}}));
}

} // namespace subjective_test_links
