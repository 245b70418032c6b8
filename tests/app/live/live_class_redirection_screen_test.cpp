// The page deep links and live-class notifications open, at the app's root
// with the loopback API: it runs the live-class flow once, refuses back
// meanwhile, and leaves the stack once the flow has opened a screen, or at
// once when it opened none. LINDMAR_SCREENSHOT_DIR keeps its pictures.

#include "app/screens/live_class_redirection_screen/live_class_redirection_screen.h"
#include "app/ui/live_player_picker.h"
#include "tests/app/live/live_flow_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTest>

#include <chrono>

namespace {

using fixture::FakeReply;

// Serves both to register the replies and to look up the requests the page sent.
const QString kDetails = QStringLiteral("/api/get/fetchVideoDetailsById");

using live_flow_samples::enciphered;
using live_flow_samples::liveDetails;

// What a deep link to a bought class of course 9201 opens the page with.
QVariantList deepLink(const char* id, const char* ytFlag)
{
    // The values are matched by position, so their order must follow what
    // Properties::fromArguments reads. The last one, "1", is the purchase state.
    return {QString::fromLatin1(id), true, QString::fromLatin1(ytFlag), QStringLiteral("9201"), false, false,
            QStringLiteral("1")};
}

// The class's details with one stream link: the quality sheet's case.
tk::Json withStreamLink(tk::Json details)
{
    // A single stream is enough to make the flow stop at the quality sheet; without this field the
    // same class opens its player directly. The path is enciphered, as the recording links further
    // down are.
    details["livestream_links"] = {
        {{"quality", "720p"}, {"path", enciphered(QStringLiteral("https://media.example/720.m3u8"))}}};
    return details;
}

class LiveClassRedirection : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // Registered for every test, so viewing a class can succeed, and the test of a refused
        // class can show that this request was never sent.
        server.on("POST", "/api/post/watch_videov2", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("CourseLiveUpcoming"));
        start(page);
        // The tests compare whole stacks, so each must begin with exactly this one page in place.
        ASSERT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{QStringLiteral("CourseLiveUpcoming")}; }));
    }

    // The delay is zero unless given. Serving again replaces the earlier reply, which lets a test
    // fail first and succeed later.
    void serveDetails(const tk::Json& details, std::chrono::milliseconds delay = {})
    {
        server.on("GET", kDetails, FakeReply::json({{"status", 200}, {"data", details}}).delayedBy(delay));
    }

    // Opens the page as a road's ScreenRequest would, with the fake
    // challenge: pushed, or in place of the page on top as a deep link puts it.
    void open(const QVariantList& arguments, bool replacingTheTop = false)
    {
        // A copy of the standard set with only the challenge exchanged, so sheets, pickers and
        // players are the ones the app uses.
        LiveVideoHelper::Ui ui = LiveVideoHelper::Ui::standard();
        ui.challenge = [](const QWidget*) { return std::make_shared<live_flow_samples::InstantChallenge>(); };
        auto route = tk::pageRoute(
            new LiveClassRedirectionScreen(LiveClassRedirectionScreen::Properties::fromArguments(arguments), ui));
        // Replacing takes CourseLiveUpcoming off the stack, which leaves the redirection page
        // alone with nothing to go back to.
        if (replacingTheTop)
            (void)m_navigator->pushReplacement(std::move(route));
        else
            (void)m_navigator->push(std::move(route));
    }

    [[nodiscard]] bool routesAre(const QStringList& names) const
    {
        // Compares the entire stack from bottom to top, so a page left over underneath fails the
        // test as surely as a wrong one on top.
        return ts::waitFor([&] { return routeNames() == names; });
    }

    // Escape goes to the topmost route's content, so the same helper presses back on the waiting
    // page, a sheet or a player.
    void pressBack() const { QTest::keyClick(m_navigator->currentRoute()->content(), Qt::Key_Escape); }
};

const QString kPage = QStringLiteral("CourseLiveUpcoming");

TEST_F(LiveClassRedirection, ADeepLinkStacksTheSheetsPlayerAndThePageLeavesFromUnderIt)
{
    const tk::Json details = withStreamLink(liveDetails("9531"));
    // Holds the reply back long enough for the back press, the 200 ms pause and the picture to
    // fall while the page is still waiting.
    serveDetails(details, std::chrono::milliseconds(1500));
    open(deepLink("9531", "0"));
    ASSERT_TRUE(ts::waitFor([this] { return routeNames().contains(QStringLiteral("LiveClassRedirectionScreen")); }));
    // Pressed while the flow runs. The wait below has a condition that is never true, so it simply
    // lets events run for 200 ms, time in which an accepted back would show.
    pressBack();
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(routeNames().contains(QStringLiteral("LiveClassRedirectionScreen"))) << "back was not refused";
    captureWindow(QStringLiteral("live-class-redirection-waiting"));

    ASSERT_TRUE(shows(QStringLiteral("720p")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("720p")));
    // The redirection page has gone from beneath the player, not merely been covered by it.
    ASSERT_TRUE(routesAre({kPage, QStringLiteral("LiveVideoPlayerScreen")})) << routeNames().join(u',').toStdString();
    pressBack();
    EXPECT_TRUE(routesAre({kPage})) << "closing the player uncovers where the student was";
}

TEST_F(LiveClassRedirection, APageThatReplacedTheOnlyOneMakesWayForHomeWhenThePlayerCloses)
{
    serveDetails(liveDetails("9531"));
    open(deepLink("9531", "0"), true);
    // Here the page stays under the player, unlike in the test above, because it is the only page
    // there.
    ASSERT_TRUE(routesAre({QStringLiteral("LiveClassRedirectionScreen"), QStringLiteral("LiveVideoPlayerScreen")}))
        << routeNames().join(u',').toStdString();
    pressBack();
    // With no earlier page to uncover, closing the player must still leave the student somewhere,
    // and that is Home.
    EXPECT_TRUE(routesAre({QStringLiteral("Home")})) << routeNames().join(u',').toStdString();
}

TEST_F(LiveClassRedirection, FromTheNotificationHistoryThePlayerReplacesThePage)
{
    tk::Json details = liveDetails("9532");
    // This flag alone changes which player is opened: the rewind player instead of
    // LiveVideoPlayerScreen.
    details["live_rewind_enable"] = "1";
    serveDetails(details);
    // Only six values: the purchase state is left out, and the class opens all the same because
    // its details do not deny the purchase.
    open({QStringLiteral("9532"), true, QStringLiteral("0"), QStringLiteral("9201"), false, true});
    EXPECT_TRUE(routesAre({kPage, QStringLiteral("LiveRewindVideoPlayerScreen")}))
        << routeNames().join(u',').toStdString();
    EXPECT_EQ(server.requestsTo(kDetails).front().queryValue(u"video_id"), QStringLiteral("9532"));
}

TEST_F(LiveClassRedirection, AClassTheDetailsSayIsNotBoughtIsRefusedAndThePageCloses)
{
    tk::Json details = liveDetails("9533");
    details["is_purchased"] = "0";
    serveDetails(details);
    // The notification carries no purchase state, a deep link's lookup only
    // its own: neither opens a paid class.
    for (const QVariant& purchase : {QVariant(), QVariant(QStringLiteral("0"))}) {
        // Run once with an empty purchase value and once with "0", over details that say "0" as
        // well.
        open({QStringLiteral("9533"), false, QVariant(), QStringLiteral("9201"), false, true, purchase});
        EXPECT_TRUE(shows(QStringLiteral("Purchase the course to view this content")));
        EXPECT_TRUE(routesAre({kPage}));
    }
    // The refusal comes before the viewing is reported, in both rounds.
    EXPECT_TRUE(server.requestsTo(u"/api/post/watch_videov2").isEmpty());
}

TEST_F(LiveClassRedirection, TheYouTubePickerOpensItsPlayerOverThePageBelow)
{
    tk::Json details = liveDetails("9535");
    // The YouTube flag is set in the details as well as in the link's arguments, and both download
    // links are filled, which gives the picker its three rows.
    details["ytFlag"] = "1";
    details["download_link"] = enciphered(QStringLiteral("https://media.example/rec.mp4"));
    details["download_link2"] = details["download_link"];
    serveDetails(details);
    open(deepLink("9535", "1"));
    ASSERT_TRUE(shows(QStringLiteral("Select Player")));
    // Looked up by type so that the rows can be counted; the null check has to precede that call.
    const auto* picker = window()->findChild<LivePlayerPicker*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->rows().size(), 3);
    captureWindow(QStringLiteral("live-class-player-picker"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Player 2")));
    EXPECT_TRUE(routesAre({kPage, QStringLiteral("LiveYoutubePlayer")})) << routeNames().join(u',').toStdString();
}

TEST_F(LiveClassRedirection, AFailedRunOrADismissedSheetLeavesNoSpinnerBehind)
{
    // The failure is given twice, as the HTTP status and as the status in the body.
    server.on("GET", kDetails, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    open(deepLink("9531", "0"));
    EXPECT_TRUE(shows(QStringLiteral("Please try again later.")));
    EXPECT_TRUE(routesAre({kPage}));

    const tk::Json details = withStreamLink(liveDetails("9531"));
    // Takes the place of the failing reply, so the second run gets as far as the quality sheet.
    serveDetails(details);
    open(deepLink("9531", "0"));
    ASSERT_TRUE(shows(QStringLiteral("Select Quality")));
    // The sheet is on top, so back closes it without a choice. No screen was opened, and the
    // redirection page must leave by itself.
    pressBack();
    EXPECT_TRUE(routesAre({kPage}));
}

} // namespace
