/*
 * Drives the widgets around a recorded video by clicking and typing in a window, then checks the
 * text on screen, the requests the scripted server received, and what is left in the local
 * repository or the in-memory database. Replies, records and flags are set before the widget or
 * click that depends on them. `shows` waits for a text that arrives later, while `ts::showsText`
 * looks once, for what must be there already or must be absent. `FlavorConfig` is shared, so a
 * flag set midway holds for the widgets made after it until `TearDown` resets it.
 */
#include "app/blocs/common_comments/common_comments_bloc.h"
#include "app/config/records/player_theme_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/screens/common_comments_screen/common_comment_reply_widget.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/ui/mark_as_complete_button.h"
#include "app/ui/report_content_button.h"
#include "app/ui/video_timestamp.h"
#include "app/ui/watermark.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/time/random_source.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

using ts::FakeReply;

const QString kChaptersPath = QStringLiteral("/api/get/get_video_timestamps");
const QString kTogglePath = QStringLiteral("/api/post/toggleMarkAsComplete");

// The times are seconds sent as text. The second chapter starts at 3725 = 1 x 3600 + 2 x 60 + 5,
// which the list shows as 01:02:05.
const tk::Json kTwoChapters = {{"status", 200},
                               {"data",
                                {{{"from_time", "0"}, {"to_time", "95"}, {"title", "Introduction"}},
                                 {{"from_time", "3725"}, {"to_time", "4210"}, {"title", "Practice problems"}}}}};

// Opens two lists in turn, one with chapters and one without. The third constructor argument
// decides the `item_type` sent: true gives 10 and false gives 1.
TEST_F(VideoPartsTest, TheChapterListSeeksItsHostAndShowsNothingWithoutChapters)
{
    server.on("GET", kChaptersPath, FakeReply::json(kTwoChapters));
    std::optional<VideoTimestampModel> tapped;
    showPage({new VideoTimestamp(QStringLiteral("12"), QStringLiteral("901"), true,
                                 [&tapped](const VideoTimestampModel& chapter) { tapped = chapter; })});
    ASSERT_TRUE(shows(QStringLiteral("Transcripts")));
    EXPECT_TRUE(shows(QStringLiteral("01:02:05")));
    EXPECT_EQ(server.requests().back().queryValue(u"item_type"), QStringLiteral("10"));
    // Tapping the start time is enough to select a chapter; the callback then receives the whole
    // model, from which the host reads the seconds to seek to.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("01:02:05")));
    ASSERT_TRUE(tapped.has_value());
    EXPECT_EQ(tapped->startSeconds(), 3725);

    // Answers the same path anew, so the second list gets a successful reply with no entries.
    server.on("GET", kChaptersPath, FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));
    showPage({new VideoTimestamp(QString(), QStringLiteral("902"), false, [](const VideoTimestampModel&) {})});
    // A text that stays away cannot be waited for. The test waits for the request of video 902
    // instead, then gives the reply time to be handled before looking.
    ASSERT_TRUE(ts::waitFor([this] { return server.requests().back().queryValue(u"video_id") == u"902"; }));
    settle();
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Transcripts"))) << "for every list of the shared controller";
    EXPECT_EQ(server.requests().back().queryValue(u"item_type"), QStringLiteral("1"));
}

// Starts from a history in which video 901 of course 12 is complete, so the chip first offers to
// undo that. The server's answer then replaces the history, and a failed request leaves it alone.
TEST_F(VideoPartsTest, TheCompletionChipFollowsTheServersAnswer)
{
    (void)LocalRepo().toggleVideoCompletion(QStringLiteral("12"), {QStringLiteral("901")});
    showPage({new MarkAsCompleteButton(video(), course("0")), new MarkAsCompleteButton(video(), course("1"))});
    EXPECT_EQ(window()->findChildren<QWidget*>(QStringLiteral("PlayerActionChip")).size(), 1)
        << "none for a free course";
    ASSERT_TRUE(shows(QStringLiteral("Mark as incomplete")));

    // Of the two flags only the number 1 counts as complete. 901 comes as the text "1" and drops
    // out, 905 comes as a number and goes in, so the history turns from 901 into 905 and the chip
    // of 901 flips.
    server.on("POST", kTogglePath, FakeReply::json({{"status", 200}, {"data", {{"901", "1"}, {"905", 1}}}}));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Mark as incomplete")));
    ASSERT_TRUE(shows(QStringLiteral("Mark as complete"))) << "a flag sent as text does not count";
    EXPECT_EQ(LocalRepo().getLocalVideoHistory(QStringLiteral("12")), QStringList{QStringLiteral("905")});
    EXPECT_EQ(server.requests().back().json(), tk::Json({{"item_id", "12"}, {"item_type", "1"}, {"video_id", "901"}}));

    // Three ways to fail: an HTTP error, a good status whose data is a text where an object
    // belongs, and a dropped connection. Each must show the same message and keep both the history
    // and the label, which is also what lets the next pass click the same chip again.
    const struct {
        const char* name;
        FakeReply reply;
    } failures[] = {{"server error", FakeReply::json({{"status", 500}}, 500)},
                    {"unreadable data", FakeReply::json({{"status", 200}, {"data", "done"}})},
                    {"no connection", FakeReply::drop()}};
    for (const auto& failure : failures) {
        server.on("POST", kTogglePath, failure.reply);
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Mark as complete"))) << failure.name;
        EXPECT_TRUE(shows(QStringLiteral("Encountered unexpected error"))) << failure.name;
        EXPECT_EQ(LocalRepo().getLocalVideoHistory(QStringLiteral("12")), QStringList{QStringLiteral("905")})
            << failure.name;
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Mark as complete"))) << failure.name;
    }
}

// Covers the icon's absence without `testMode`, the refusal of an empty reason, and the change
// from the submitting view to the thanks.
TEST_F(VideoPartsTest, TheReportDialogWantsAReasonThenThanksAfterTwoSeconds)
{
    showPage({new ReportContentButton});
    EXPECT_FALSE(window()->findChild<QWidget*>(QStringLiteral("reportContentIcon"))) << "outside review mode";

    FlavorConfig::instance().testMode = true;
    showPage({new ReportContentButton});
    auto* icon = window()->findChild<QWidget*>(QStringLiteral("reportContentIcon"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    ASSERT_TRUE(shows(QStringLiteral("Report Content")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Report")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Submitting report..."))) << "not without a reason";
    // A single space is enough to be let through, unlike in the comment box, where blank text is
    // not sent.
    ASSERT_TRUE(ts::typeInto(window(), QStringLiteral("Please enter your reason"), QStringLiteral(" ")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Report")));
    ASSERT_TRUE(shows(QStringLiteral("Submitting report...")));
    // Moves the test's clock instead of waiting. It has to follow the check for the submitting
    // view, because the delay starts with the submission.
    clock.advance(std::chrono::milliseconds(ReportContentButton::kSubmitMs));
    EXPECT_TRUE(shows(
        QStringLiteral("Successfully reported the content.Subsequent actions will be taken within 24 to 48 hrs.")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Report Content")));
}

TEST_F(VideoPartsTest, TheWatermarkStaysInItsRangeAndNeedsItsSwitchAndAUser)
{
    // The seed makes the random positions repeat from run to run. The lower bounds below need
    // that, since they hold only if some draw goes high enough.
    tk::SeededRandom random(35);
    QWidget* page = showPage({new QWidget});
    // Gives the limits below their numbers: 800 / 3.5 is about 228.6 for the player, 800 for the
    // document, and 420 - 80 = 340 for the left offset.
    window()->resize(420, 800);
    auto* player = new Watermark(false, page);
    auto* document = new Watermark(true, page);
    player->show();
    document->show();
    const auto* playerText = player->findChild<WatermarkBuilder*>();
    const auto* documentText = document->findChild<WatermarkBuilder*>();
    ASSERT_NE(playerText, nullptr);
    ASSERT_NE(documentText, nullptr);
    EXPECT_TRUE(ts::showsText(player, LocalRepo().getUserData()->phone));
    EXPECT_EQ(playerText->bottomOffset(), 0) << "at the corner until the first move";
    // The extremes over all 40 moves are kept, so a single position out of range is enough to fail
    // the upper bounds.
    double highestPlayer = 0;
    double highestDocument = 0;
    double rightmost = 0;
    for (int tick = 0; tick < 40; ++tick) {
        clock.advance(std::chrono::milliseconds(WatermarkBuilder::kMovePeriodMs));
        highestPlayer = std::max(highestPlayer, playerText->bottomOffset());
        highestDocument = std::max(highestDocument, documentText->bottomOffset());
        rightmost = std::max(rightmost, playerText->leftOffset());
    }
    EXPECT_GT(highestPlayer, 0);
    EXPECT_LE(highestPlayer, 800 / 3.5);
    // Shows that the document's watermark really uses the taller range: at least one of its moves
    // lands above the player's limit.
    EXPECT_GT(highestDocument, 800 / 3.5);
    EXPECT_LE(highestDocument, 800);
    EXPECT_LE(rightmost, 420 - 80);

    // Replaces the whole configuration and makes a new watermark. With the switch at "0" it is
    // created without the child that paints the text.
    ConfigurationModel off;
    off.basicRemoteConfig.WATER_MARK_FOR_VIDEOS = QStringLiteral("0");
    FlavorConfig::instance().remoteAppConfig = off;
    EXPECT_EQ((new Watermark(false, page))->findChild<WatermarkBuilder*>(), nullptr);
}

// Follows one thread through the embedded panel, the full page and the reply page, with a comment
// sent on the way.
TEST_F(VideoPartsTest, ThePanelListsSendsAndOpensTheFullPageAndTheReplies)
{
    // One comment, a minute old, holding one reply. The name is stored in mixed case to show that
    // the panel displays it as "Ravi Kumar".
    put(QStringLiteral("recordedComments/901/k1"),
        {{"postedAt", kNowMs - 60'000},
         {"userComment", "Why is the discriminant 49?"},
         {"userId", "52"},
         {"userName", "ravi KUMAR"},
         {"replies", tk::Json::array({{{"postedAt", kNowMs}, {"userComment", "7 squared"}, {"userName", "asha"}}})}});
    showPage({new CommonCommentsScreen({.threadId = QStringLiteral("901")})});
    ASSERT_TRUE(shows(QStringLiteral("Why is the discriminant 49?")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Comments")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Ravi Kumar")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("1 replies")));

    auto* input = window()->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    input->setText(QStringLiteral("   "));
    QTest::mouseClick(window()->findChild<QWidget*>(QStringLiteral("commentSend")), Qt::LeftButton);
    settle();
    // Still one entry, the seeded k1. The wait before it gives a wrongly sent comment time to
    // reach the database.
    EXPECT_EQ(valueAt(QStringLiteral("recordedComments/901")).size(), 1U) << "blank text is not sent";
    input->setText(QStringLiteral("Thanks, that helps"));
    QTest::mouseClick(window()->findChild<QWidget*>(QStringLiteral("commentSend")), Qt::LeftButton);
    ASSERT_TRUE(shows(QStringLiteral("Thanks, that helps")));
    EXPECT_TRUE(ts::waitFor([input] { return input->text().isEmpty(); })) << "cleared once stored";

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View all")));
    ASSERT_TRUE(ts::waitFor([this] { return topPage() == QStringLiteral("CommonCommentsScreen"); }));
    // The embedded panel is still on the stack beneath with its "View all", so this look must not
    // count a covered page.
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("View all"))) << "the full page has no header";
    ASSERT_TRUE(shows(QStringLiteral("Thanks, that helps"))) << "its own live list";
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Why is the discriminant 49?")));
    ASSERT_TRUE(ts::waitFor([this] { return topPage() == QStringLiteral("CommonCommentReplyWidget"); }));
    EXPECT_TRUE(shows(QStringLiteral("7 squared")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Reply"))) << "the comment on top takes no reply";
}

TEST_F(VideoPartsTest, InReviewModeThePanelIsEmpty)
{
    // Seeds a comment so that the empty panel is owed to the mode and not to a lack of data.
    put(QStringLiteral("recordedComments/901/k1"), {{"postedAt", kNowMs}, {"userComment", "Hidden"}});
    FlavorConfig::instance().testMode = true;
    showPage({new CommonCommentsScreen({.threadId = QStringLiteral("901")})});
    // One look is enough here, as `showPage` has already let the page settle.
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Comments")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Hidden")));
    EXPECT_EQ(window()->findChild<QLineEdit*>(), nullptr);
}

} // namespace
