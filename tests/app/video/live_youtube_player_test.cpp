// The live class player on the video platform, on the fake IFrame API under
// the test display: the id and the player's options, the chat keyed by the
// video id with its poll area, a link without an id, the viewer entry under
// a live id and none without one, and the pause on leaving.

#include "app/screens/live_chats/live_chats.h"
#include "app/screens/players/live_players/live_youtube_player.h"
#include "tests/app/live_chats/live_chat_samples.h"
#include "tests/app/video/fake_iframe_api.h"
#include "tests/app/video/video_parts_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

class LiveYoutubePlayerTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        server.on("GET", QStringLiteral("/iframe_api"), FakeReply::text(kFakeIframeApi));
        server.on("POST", QStringLiteral("/paused"), FakeReply::empty(204));
    }

    LiveYoutubePlayer* open(const QString& url, const QString& liveId = {})
    {
        LiveVideoPlayerModel model;
        model.id = QStringLiteral("9521");
        model.courseId = QStringLiteral("9201");
        model.url = url;
        model.title = QStringLiteral("Live on YouTube: Circulation Q&A");
        model.recordingSchedule = liveId;
        model.chatStatus = QStringLiteral("1");
        auto* player = new LiveYoutubePlayer({.model = model,
                                              .apiScript = server.url(QStringLiteral("/iframe_api")),
                                              .origin = server.url(QStringLiteral("/"))});
        (void)navigator().push(tk::pageRoute(player));
        return player;
    }

    // What the fake IFrame API was made with; null when no player was made.
    static tk::Json madePlayer(const LiveYoutubePlayer* page)
    {
        const std::optional<QString> created = madeEmbeddedPlayer([page] { return page->playerView(); });
        return created ? tk::parseJson(*created) : tk::Json();
    }
};

TEST_F(LiveYoutubePlayerTest, TheIdAndOptionsMakeThePlayerAndTheChatIsKeyedByTheId)
{
    put(QStringLiteral("chat_switcher/lindmarLive"), true);
    put(QStringLiteral("adminMessages/lindmarLive/a1"),
        live_chat_samples::adminMessage(1781596200000, QStringLiteral("Welcome to the YouTube class")));
    LiveYoutubePlayer* player = open(QStringLiteral("https://www.youtube.com/live/lindmarLive?feature=share"));
    EXPECT_EQ(player->youtubeVideoId(), QStringLiteral("lindmarLive"));
    const tk::Json made = madePlayer(player);
    ASSERT_TRUE(made.is_object()) << "the page made no player";
    EXPECT_EQ(made["videoId"], "lindmarLive");
    EXPECT_EQ(made["playing"], true) << "starts by itself";
    const tk::Json& vars = made["playerVars"];
    EXPECT_EQ(vars["autoplay"], 1);
    EXPECT_EQ(vars["cc_load_policy"], 1);
    EXPECT_EQ(vars["cc_lang_pref"], "en");
    EXPECT_EQ(vars["vq"], "hd1080");
    EXPECT_EQ(vars["start"], 0);

    ASSERT_NE(player->chat(), nullptr);
    EXPECT_EQ(player->chat()->chatKey(), QStringLiteral("lindmarLive"));
    EXPECT_TRUE(shows(QStringLiteral("Welcome to the YouTube class")));
    EXPECT_TRUE(shows(QStringLiteral("Live Chat")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live on YouTube: Circulation Q&A")));
    capture(QStringLiteral("live-youtube-player"));

    navigator().pop();
    EXPECT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/paused").isEmpty(); }, kEmbeddedPageTimeout))
        << "not paused on leaving";
}

// A bare id is used as it is; a link no id can be taken from hides the chat.
TEST_F(LiveYoutubePlayerTest, ABareIdIsKeptAndALinkWithoutAnIdHidesTheChat)
{
    const struct {
        const char* url;
        const char* id;
    } cases[] = {
        {"lindmarLive", "lindmarLive"},
        {"https://youtu.be/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
        {"https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1", "dQw4w9WgXcQ"},
        {"https://example.com/streams/today", ""},
        {"", ""},
    };
    for (const auto& row : cases) {
        LiveYoutubePlayer* player = open(QString::fromUtf8(row.url));
        EXPECT_EQ(player->youtubeVideoId(), QString::fromUtf8(row.id)) << row.url;
        EXPECT_EQ(player->enableChat(), *row.id != '\0') << row.url;
        settle();
        EXPECT_EQ(player->chat() != nullptr, *row.id != '\0') << row.url;
        EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live on YouTube: Circulation Q&A"))) << row.url;
        navigator().pop();
        settle();
    }
}

// The viewer entry is kept under a live id while the player is open; the
// flow's empty live id writes none.
TEST_F(LiveYoutubePlayerTest, AViewerEntryIsKeptUnderALiveIdOnly)
{
    (void)open(QStringLiteral("lindmarLive"), QStringLiteral("class_9521"));
    EXPECT_TRUE(ts::waitFor([] { return valueAt(QStringLiteral("LiveViewData/class_9521")).is_object(); }));
    navigator().pop();
    EXPECT_TRUE(ts::waitFor([] { return valueAt(QStringLiteral("LiveViewData/class_9521")).is_null(); }));

    (void)open(QStringLiteral("lindmarLive"));
    settle();
    navigator().pop();
    settle();
    EXPECT_TRUE(valueAt(QStringLiteral("LiveViewData")).is_null()) << valueAt(QStringLiteral("LiveViewData")).dump();
}

} // namespace
