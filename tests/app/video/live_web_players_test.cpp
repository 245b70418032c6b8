// The live players that play a web page, on loopback pages under the test
// display: what the hosted player's page request carries (cookie, Referer,
// the address and token joined), the timeshift page's encoded stream
// parameter, one request across layouts, the console lines, the cancelled
// authentication, the blank page at close and the viewer entry; with
// pictures of both players in both layouts.

#include "app/core/errors/client_side_logger.h"
#include "app/screens/players/live_players/new_live_player.h"
#include "app/screens/players/live_players/zel_live_player.h"
#include "tests/app/video/video_parts_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

// Qt WebEngine's first page takes a while on a loaded machine.
constexpr auto kLivePageTimeout = 60s;
constexpr QSize kLivePhone(420, 760);
constexpr QSize kLivePhoneTurned(760, 420);

// A playing picture stand-in that says so on the console, and tells the
// server once its video has gone with the rest of its document (before the
// view can go).
const QByteArray kLivePage =
    "<!doctype html><body style=\"margin:0;background:#234\"><video style=\"width:100%;height:100%\"></video>"
    "<script>console.log('live page ready');"
    "new MutationObserver(function () { if (document.querySelector('video')) return;"
    " var report = new XMLHttpRequest(); report.open('POST', '/blanked', false); report.send('x'); })"
    ".observe(document.documentElement, {childList: true});</script></body>";

FakeReply livePage()
{
    FakeReply reply = FakeReply::text(kLivePage);
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return reply;
}

class LiveWebPlayersTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        server.on("GET", QStringLiteral("/live/player"), livePage());
        server.on("GET", QStringLiteral("/embed"), livePage());
        server.on("POST", QStringLiteral("/blanked"), FakeReply::empty(204));
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QStringLiteral("http://player.lindmar.test/");
        FlavorConfig::instance().remoteAppConfig = configuration;
        FlavorConfig::instance().isClientSideLoggingEnabled = true;
        qputenv("LINDMAR_LIVE_EMBED_PLAYER_URL", server.url(QStringLiteral("/embed")).toString().toUtf8());
    }

    void TearDown() override
    {
        qunsetenv("LINDMAR_LIVE_EMBED_PLAYER_URL");
        FlavorConfig::instance().isClientSideLoggingEnabled.reset();
        VideoPartsTest::TearDown();
    }

    [[nodiscard]] LiveVideoPlayerModel hostedClass() const
    {
        return {.id = QStringLiteral("9511"),
                .title = QStringLiteral("Hosted doubt class"),
                .recordingSchedule = QStringLiteral("class_9511"),
                .hostedPlayerUrl = server.url(QStringLiteral("/live/player")).toString() + QStringLiteral("?token="),
                .hostedPlayerToken = QStringLiteral("t-9511&x=1"),
                .hostedCookieValue = QStringLiteral("abc"),
                .hostedCookieKey = QStringLiteral("lindmar_media")};
    }

    template<typename Player>
    Player* openLoaded(LiveVideoPlayerModel model)
    {
        window()->resize(kLivePhone);
        auto* player = new Player(std::move(model));
        (void)navigator().push(tk::pageRoute(player));
        EXPECT_TRUE(ts::waitFor([&] { return player->webView() && !player->isLoading(); }, kLivePageTimeout))
            << "the page did not load";
        return player;
    }

    // Turns the window to landscape and back, taking a picture of each;
    // the view stays the same.
    template<typename Player>
    void turnAndBack(Player* player, const QString& name)
    {
        QWidget* view = player->webView();
        capture(name);
        window()->resize(kLivePhoneTurned);
        settle();
        EXPECT_TRUE(player->isFullScreen());
        capture(name + QStringLiteral("-full-screen"));
        window()->resize(kLivePhone);
        settle();
        EXPECT_EQ(player->webView(), view) << "the view was made again";
    }

    [[nodiscard]] bool blankedAtClose()
    {
        navigator().pop();
        return ts::waitFor([&] { return !server.requestsTo(u"/blanked").isEmpty(); }, kLivePageTimeout);
    }
};

TEST_F(LiveWebPlayersTest, TheHostedPageIsAskedOnceWithItsCookieAndRefererAndBlankedAtClose)
{
    auto* player = openLoaded<ZelLivePlayer>(hostedClass());
    EXPECT_EQ(valueAt(QStringLiteral("LiveViewData/class_9511/41")), true);
    turnAndBack(player, QStringLiteral("zel-live-player"));
    const QList<ts::RecordedRequest> loads = server.requestsTo(u"/live/player");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.front().target, "/live/player?token=t-9511&x=1") << "address and token joined as they are";
    EXPECT_EQ(loads.front().header("Referer"), "http://player.lindmar.test/");
    EXPECT_TRUE(loads.front().header("Cookie").contains("lindmar_media=abc"));
    EXPECT_TRUE(ts::waitFor(
        [] { return ClientSideLogger::instance().buffer().contains(u"Console message: live page ready"); }));

    EXPECT_TRUE(blankedAtClose()) << "the page was not blanked";
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData/class_9511/41")).is_null());
}

// A class without a cookie value sets no cookie (never one holding "null"),
// and a page that asks for a login gets none.
TEST_F(LiveWebPlayersTest, WithoutACookieValueNoCookieGoesAndALoginRequestIsCancelled)
{
    FakeReply login = FakeReply::text("<p>Sign in first</p>", 401);
    login.headers = {{"WWW-Authenticate", "Basic realm=\"live\""}, {"Content-Type", "text/html"}};
    server.on("GET", QStringLiteral("/live/locked"), login);
    LiveVideoPlayerModel model = hostedClass();
    model.hostedPlayerUrl = server.url(QStringLiteral("/live/locked")).toString() + QStringLiteral("?token=");
    model.hostedCookieValue.reset();
    model.hostedCookieKey = QStringLiteral("lindmar_locked");
    (void)openLoaded<ZelLivePlayer>(model);
    settle();
    const QList<ts::RecordedRequest> loads = server.requestsTo(u"/live/locked");
    ASSERT_EQ(loads.size(), 1) << "a cancelled login is not tried again";
    EXPECT_FALSE(loads.front().header("Cookie").contains("lindmar_locked"));
    EXPECT_TRUE(loads.front().header("Authorization").isEmpty());
}

TEST_F(LiveWebPlayersTest, TheEmbedPageGetsTheStreamAsOneEncodedParameterWithTheReferer)
{
    LiveVideoPlayerModel model = hostedClass();
    model.url = QStringLiteral("http://cdn.example/live/timeshift/index.m3u8?start=10&end=20 x");
    auto* player = openLoaded<NewLivePlayer>(model);
    turnAndBack(player, QStringLiteral("new-live-player"));
    const QList<ts::RecordedRequest> loads = server.requestsTo(u"/embed");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.front().target,
              "/embed?url=http%3A%2F%2Fcdn.example%2Flive%2Ftimeshift%2Findex.m3u8%3Fstart%3D10%26end%3D20%20x"
              "&disable_ios=1");
    EXPECT_EQ(loads.front().queryValue(u"url"), model.url);
    EXPECT_EQ(loads.front().header("Referer"), "http://player.lindmar.test/");
    EXPECT_FALSE(loads.front().header("Cookie").contains("lindmar_media")) << "no cookie for the embed page";
    EXPECT_EQ(valueAt(QStringLiteral("LiveViewData/class_9511/41")), true);

    EXPECT_TRUE(blankedAtClose()) << "the page was not blanked";
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData/class_9511/41")).is_null());
}

} // namespace
