// Pictures of the parts a recorded player places around its video, painted
// on a real display for a person to look at (LINDMAR_SCREENSHOT_DIR keeps
// them): the chapter list, the action chips, the report dialog in both its
// views, the comment panel embedded and as a full page, and the reply page.

#include "app/config/flavor_config.h"
#include "app/config/records/player_theme_config.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/ui/mark_as_complete_button.h"
#include "app/ui/report_content_button.h"
#include "app/ui/video_timestamp.h"
#include "app/ui/watermark.h"
#include "config/build_tree.h"
#include "tests/app/video/video_parts_fixture.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using ts::FakeReply;

// Reads one of the local platform's JSON files out of the source tree. `name` is joined straight
// onto a folder path that ends in a slash, so it is relative and may hold subfolders, as in
// "api/get/get_video_timestamps.json". A file that cannot be opened gives a null value and raises
// no test failure here.
tk::Json platformFixture(const QString& name)
{
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return tk::parseJson(QString::fromUtf8(file.readAll()));
}

class VideoPartsScreenshots : public VideoPartsTest {
protected:
    // The local platform's seeded thread of its demo video.
    void seedThread()
    {
        // The key 901 has to equal the `threadId` the comment panel is given, or the panel would
        // look at a different, unseeded thread.
        put(QStringLiteral("recordedComments/901"), platformFixture("database.json")["recordedComments"]["6101_f"]);
    }
};

// Builds the strip of chips around the given completion chip. The layout makes `completion` a
// child of the row and the scroll area takes the row, so whoever places the returned widget owns
// the whole strip.
QWidget* chipRow(QWidget* completion)
{
    const PlayerThemeConfig theme;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    layout->addWidget(theme.buildActionWidget(
        PlayerActionType::downloadVideo, [] {}, QStringLiteral("Download Video")));
    layout->addWidget(theme.buildActionWidget(
        PlayerActionType::viewPdf, [] {}, QStringLiteral("View PDF")));
    layout->addWidget(completion);
    layout->addStretch();
    // Scrolling sideways, as under the player, so no chip is cut short.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The row widens to fill the scroll area, and the stretch at its end takes the spare width,
    // which keeps the chips at the left.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(row);
    // Computed after the chips are in the layout, since the row's size hint comes from them. The
    // scroll bar's height is added so that the bar does not cover the chips: a row wanting 48 with
    // a bar of 14 gives 62.
    scroll->setFixedHeight(row->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

TEST_F(VideoPartsScreenshots, ChaptersChipsAndWatermark)
{
    // Set before the page is built, because the chapter list on it sends this request.
    server.on("GET", QStringLiteral("/api/get/get_video_timestamps"),
              FakeReply::json(platformFixture("api/get/get_video_timestamps.json")));
    auto* player = new QWidget;
    player->setFixedHeight(236);
    player->setStyleSheet(QStringLiteral("background: #101010;"));
    // The list stands last and so gets the room left. The page is already visible when the
    // watermark becomes a child of `player`, which is why the watermark needs its own `show()`.
    QWidget* page = showPage(
        {player, chipRow(new MarkAsCompleteButton(video(), course("1"))),
         new VideoTimestamp(QStringLiteral("12"), QStringLiteral("901"), false, [](const VideoTimestampModel&) {})});
    (void)page;
    (new Watermark(false, player))->show();
    // Waits for the chapters to arrive, and ends the test before a picture of a half-filled page
    // is taken.
    ASSERT_TRUE(shows(QStringLiteral("Transcripts")));
    capture(QStringLiteral("video-chapters-and-chips"));
}

TEST_F(VideoPartsScreenshots, ReportDialogInBothViews)
{
    // Has to be on before the button is made, as the button offers its icon in this mode;
    // `TearDown` switches it off again.
    FlavorConfig::instance().testMode = true;
    showPage({new ReportContentButton, new QWidget});
    QTest::mouseClick(window()->findChild<QWidget*>(QStringLiteral("reportContentIcon")), Qt::LeftButton);
    ASSERT_TRUE(shows(QStringLiteral("Report Content")));
    ASSERT_TRUE(
        ts::typeInto(window(), QStringLiteral("Please enter your reason"), QStringLiteral("Audio is out of sync")));
    capture(QStringLiteral("video-report-dialog"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Report")));
    // The test leaves its clock where it is, so the dialog stays in this view while the picture is
    // taken.
    ASSERT_TRUE(shows(QStringLiteral("Submitting report...")));
    capture(QStringLiteral("video-report-submitting"));
}

TEST_F(VideoPartsScreenshots, CommentPanelFullPageAndReplies)
{
    seedThread();
    auto* player = new QWidget;
    player->setFixedHeight(236);
    player->setStyleSheet(QStringLiteral("background: #101010;"));
    showPage({player, new CommonCommentsScreen({.threadId = QStringLiteral("901")})});
    ASSERT_TRUE(shows(QStringLiteral("Please share the practice sheet for this lecture.")));
    capture(QStringLiteral("video-comments-embedded"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View all")));
    // Waits on the navigator and not on a comment's text, because the embedded panel beneath holds
    // the same comments and could not tell the two pages apart.
    ASSERT_TRUE(ts::waitFor([this] { return topPage() == QStringLiteral("CommonCommentsScreen"); }));
    capture(QStringLiteral("video-comments-full-page"));
    ASSERT_TRUE(
        ts::clickText(window(), QStringLiteral("Why does the discriminant decide whether the roots are real?")));
    ASSERT_TRUE(shows(QStringLiteral("Because the square root of a negative number is not real.")));
    capture(QStringLiteral("video-comment-replies"));
}

} // namespace
