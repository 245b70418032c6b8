// The players that show a web page, on loopback pages under the test
// display: the hosted recorded player (its cookie and Referer, the position
// and seek scripts, the tap guard, full screen per screen class, what the
// close stores and reports), the web-view player (no Referer, the limit
// check and the report) and the video-platform player on a fake IFrame API;
// with pictures of the three players, the framing question and the
// disclaimer page.

#include "app/helpers/download_helper.h"
#include "app/helpers/download_list.h"
#include "app/helpers/recorded_helper.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/screens/players/player_one_youtube.h"
#include "app/screens/players/webview_player.h"
#include "app/screens/players/wendlecrow_video_disclaimer_screen.h"
#include "app/screens/players/zel_recorded_player.h"
#include "app/storage/local_repo.h"
#include "app/ui/framing_question.h"
#include "app/web/web_library.h"
#include "platform/os/download_directory.h"
#include "platform/player/system_ui.h"
#include "tests/app/video/fake_iframe_api.h"
#include "tests/app/video/video_parts_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/async/detach.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;
using ScreenClass = ZelRecordedPlayer::ScreenClass;

// Qt WebEngine's first page takes a while on a loaded machine.
constexpr auto kPageTimeout = 60s;

// Makes a canned reply the browser renders as a page. Assigning the header list replaces what the
// text reply carried instead of adding to it, so just one Content-Type is left.
FakeReply html(QByteArray page)
{
    FakeReply reply = FakeReply::text(std::move(page));
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return reply;
}

// A page whose video element keeps its currentTime as a plain value, so
// the scripts read and set it without any media.
const QByteArray kVideoPage = "<!doctype html><body style=\"margin:0;background:#223\"><video "
                              "style=\"width:100%;height:100%\"></video><script>"
                              "Object.defineProperty(document.querySelector('video'), 'currentTime', "
                              "{value: 73.9, writable: true});</script></body>";

// Sets up what the three players share: the loopback server, the player endpoints, a configuration
// with the limit check on, and helpers that open a player and turn the web view's asynchronous
// answers into plain values. The helpers give up after kPageTimeout, so a page that never answers
// fails a test and does not hang it.
class WebPlayersTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the lines after it already use the server and the
        // storage.
        VideoPartsTest::SetUp();
        servePlayerEndpoints();
        server.on("GET", QStringLiteral("/hosted/player"), html(kVideoPage));
        ConfigurationModel configuration;
        configuration.enableCheckVideoLimits = true;
        configuration.courseRemoteConfig.VIDEO_MARK_AS_COMPLETE = QStringLiteral("1");
        // This is the value the hosted page must receive as its Referer; the first test compares
        // the header with it.
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = QStringLiteral("http://player.lindmar.test/");
        (void)LocalRepo().setConfiguration(configuration);
        // The configuration goes to two places, the local storage and the running app's
        // FlavorConfig, so code reading either one sees the same settings. A test that changes one
        // of them later leaves the other as it was.
        FlavorConfig::instance().remoteAppConfig = configuration;
    }

    // The sample item with its hosted-player fields filled in. The address ends in "?token=" and
    // the token is a field of its own, so the player has to join them: "/hosted/player?token=" and
    // "t-1" load "/hosted/player?token=t-1". The id stays that of the sample, 901, under which the
    // tests look for the watch time and the comments.
    [[nodiscard]] CourseRecordData hostedItem() const
    {
        tk::Json item = samples::contentItemJson();
        item["course_id"] = "12";
        item["ytFlag"] = "0";
        item["Title"] = "Hosted lecture";
        item["video_player_url"] = server.url(QStringLiteral("/hosted/player")).toString().toStdString() + "?token=";
        item["video_player_token"] = "t-1";
        item["cookie_key"] = "lindmar_media";
        item["cookie_value"] = "abc";
        return CourseRecordData::fromJson(item);
    }

    // Pushes the hosted player and waits until its web view exists and loading is over, since the
    // scripts and the geometry checks need both. A timeout is recorded as a failure but the player
    // is still returned, because the ASSERT macros cannot be used in a function that returns a
    // value.
    ZelRecordedPlayer* openHosted()
    {
        auto* player =
            new ZelRecordedPlayer({.videoData = hostedItem(), .courseData = course("1"), .isFolderWise = true});
        (void)navigator().push(tk::pageRoute(player));
        EXPECT_TRUE(ts::waitFor([&] { return player->webView() && !player->isLoading(); }, kPageTimeout));
        return player;
    }

    // Waits for the callback and returns its text. An empty optional means that the callback did
    // not come in time, while an optional holding an empty string means that it came without a
    // position.
    static std::optional<QString> position(const ZelRecordedPlayer* player)
    {
        std::optional<QString> read;
        player->getCurrentPosition([&](QString text) { read = text; });
        (void)ts::waitFor([&] { return read.has_value(); }, kPageTimeout);
        return read;
    }

    static std::optional<QString> evaluate(QWidget* view, const QString& script)
    {
        return evaluateInPage(view, script);
    }

    // Hands over a getter and not the view itself, so the view is looked up when it is needed;
    // right after the push the page may not have one yet.
    static std::optional<QString> madePlayer(const PlayerOneYoutube* page)
    {
        return madeEmbeddedPlayer([page] { return page->playerView(); });
    }
};

// Follows one position through the whole life of the player: the page starts at 73.9, which reads
// as 73, the seek sets 12, and closing must both report and store 12.
TEST_F(WebPlayersTest, TheHostedPageGetsTheCookieAndTheRefererAndTheScriptsReadAndSetItsVideo)
{
    ZelRecordedPlayer* player = openHosted();
    const QList<ts::RecordedRequest> loads = server.requestsTo(u"/hosted/player");
    ASSERT_FALSE(loads.isEmpty());
    EXPECT_EQ(loads.front().queryValue(u"token"), QStringLiteral("t-1"));
    EXPECT_EQ(loads.front().header("Referer"), "http://player.lindmar.test/");
    EXPECT_TRUE(loads.front().header("Cookie").contains("lindmar_media=abc"));
    // With the limit check enabled in the set-up, opening the player asks the server once, not
    // once per load or script.
    EXPECT_EQ(server.requestsTo(u"/api/get/canviewvideo").size(), 1);

    EXPECT_EQ(position(player), QStringLiteral("73"));
    player->seekToTimestamp(12);
    // Nothing waits between the seek and this read, so the result also shows that the page runs
    // the two scripts in the order they were sent.
    EXPECT_EQ(position(player), QStringLiteral("12"));
    capture(QStringLiteral("zel-recorded-player"));

    navigator().pop();
    // Closing reads the position from the page before it can report, which takes time, so the
    // report has to be waited for. The player is not touched after the pop.
    ASSERT_TRUE(ts::waitFor([&] { return !reports().isEmpty(); }, kPageTimeout)) << "no report on close";
    EXPECT_EQ(field(reports().front(), QStringLiteral("current_position")), QStringLiteral("12"));
    EXPECT_EQ(field(reports().front(), QStringLiteral("folder_wise_course")), QStringLiteral("1"));
    EXPECT_EQ(LocalRepo().getVideoWatchTime(QStringLiteral("901")), 12);
}

// This player is never pushed on the navigator, so it has no page to run scripts in. Reading must
// still answer, and seeking must neither crash nor start a load.
TEST_F(WebPlayersTest, ScriptsBeforeThePageExistsGiveNothing)
{
    const ZelRecordedPlayer player({.videoData = hostedItem(), .courseData = course("1")});
    // An empty optional is not equal to QString(), so this passes only if the callback was really
    // called, with an empty text.
    EXPECT_EQ(position(&player), QString());
    player.seekToTimestamp(5);
    EXPECT_TRUE(server.requestsTo(u"/hosted/player").isEmpty());
}

// Two steps are checked apart. positionText turns the script's result into the text handed to
// callers, and closingPosition turns such a text into the number and text kept on closing, or into
// nothing when it holds no number.
TEST_F(WebPlayersTest, ThePositionTextAndWhatTheCloseKeepsOfIt)
{
    // The fraction is cut off, not rounded: 73.9 gives 73.
    EXPECT_EQ(ZelRecordedPlayer::positionText(QStringLiteral("73.9")), QStringLiteral("73"));
    EXPECT_EQ(ZelRecordedPlayer::positionText(QStringLiteral("0")), QStringLiteral("0"));
    // Text that is no number passes through unchanged here; it is closingPosition that rejects it.
    EXPECT_EQ(ZelRecordedPlayer::positionText(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(ZelRecordedPlayer::positionText(std::nullopt), QString());
    using Closing = ZelRecordedPlayer::ClosingPosition;
    // Surrounding blanks are dropped from the text as well as ignored for the number, so both
    // halves of the result agree.
    EXPECT_EQ(ZelRecordedPlayer::closingPosition(QStringLiteral(" 73 ")), (Closing{73, QStringLiteral("73")}));
    EXPECT_EQ(ZelRecordedPlayer::closingPosition(QStringLiteral("73.9")), (Closing{73, QStringLiteral("73")}));
    EXPECT_EQ(ZelRecordedPlayer::closingPosition(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(ZelRecordedPlayer::closingPosition(QString()), std::nullopt);
}

TEST_F(WebPlayersTest, TheDownloadLinkComesFromTheEncryptedLinksOrTheItem)
{
    CourseRecordData item = hostedItem();
    // The .m3u8 ending is expected to be cut off, which leaves a link ending in "/v/index".
    item.downloadLink = "https://media.example/v/index.m3u8";
    item.recordingType = "3";
    EXPECT_EQ(ZelRecordedPlayer::directDownloadLink(item), QStringLiteral("https://media.example/v/index"));
    const CourseRecordedEncryptedLink link{.quality = QStringLiteral("720p"),
                                           .path =
                                               Security::encryptField(QStringLiteral("https://media.example/e.mp4"))};
    item.recordingType = "4";
    // The plain downloadLink is still set at this point, so the result shows that a single
    // encrypted link is used in its place, with its path decrypted.
    item.encryptedLinks = {link};
    EXPECT_EQ(ZelRecordedPlayer::directDownloadLink(item), QStringLiteral("https://media.example/e.mp4"));
    item.encryptedLinks = {link, link};
    EXPECT_EQ(ZelRecordedPlayer::directDownloadLink(item), std::nullopt) << "several: the sheet chooses";
}

// The name is the safe title, a short hash of the link (so that two items of
// one title never share a file) and the link's extension.
TEST_F(WebPlayersTest, ADownloadedVideoGetsASafeNameInsideTheDownloadFolderAndKeepsItsTitle)
{
    const QDir folder(os::downloadDirectory());
    struct Case {
        const char* title;
        const char* link;
        // The expected name, in which '#' marks the place of the link's hash; it is filled in
        // before the comparison.
        const char* file;
    };
    // The dot in "?sig=a.b" must not be taken for the extension, and neither the "#t=1" fragment
    // nor the encoded slashes may reach the file name. From a title only the part after the last
    // slash is kept, without a leading dot, and ':' and '?' become '_': "a/b: c?" gives "b_ c_".
    // An empty title becomes "download". A last link segment without a dot, as in "/v/index",
    // serves as the extension whole.
    const Case cases[] = {
        {"Lecture 1", "https://media.example/v/lecture.mkv?sig=a.b", "Lecture 1-#.mkv"},
        {"Lecture 1", "https://media.example/w/lecture.mkv", "Lecture 1-#.mkv"},
        {"../../.bashrc", "https://media.example/v/index", "bashrc-#.index"},
        {"a/b: c?", "https://media.example/v/file.mp4#t=1", "b_ c_-#.mp4"},
        {"Clip", "https://media.example/v/a/..%2F..%2Fx.mp4", "Clip-#.mp4"},
        {"", "https://media.example/v/file.webm", "download-#.webm"},
    };
    QStringList names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString link = QString::fromUtf8(c.link);
        // The first eight hex digits of the SHA-256 of the whole link, query and fragment
        // included, so links that differ anywhere get different names in practice.
        const QString hash =
            QString::fromLatin1(QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
        const QString path = DownloadHelper::videoSavePath(QString::fromUtf8(c.title), link);
        // The file must lie directly in the download folder: no title or link in the table may
        // lead out of it or into a subfolder.
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder.absolutePath());
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(c.file).replace(u'#', hash));
        names.append(QFileInfo(path).fileName());
    }
    // The first two cases share the title and the file name in the link and differ in the link's
    // folder, so the hash alone keeps the names apart.
    EXPECT_NE(names[0], names[1]) << "two items of one title";

    const DownloadObject download{
        .id = QStringLiteral("901"), .name = QStringLiteral("a/b: c?"), .type = QStringLiteral("VIDEO")};
    // The same question before and after the download must change its answer, which shows that the
    // entry is found again by id and type.
    EXPECT_TRUE(DownloadList::notAlreadyDownloaded(QStringLiteral("901"), QStringLiteral("VIDEO")));
    EXPECT_TRUE(ts::runTask(DownloadList::downloadVideo(download)));
    EXPECT_FALSE(DownloadList::notAlreadyDownloaded(QStringLiteral("901"), QStringLiteral("VIDEO")));
    // The list keeps the title as given, slash and all, although the file name made from it would
    // start with "b_ c_". The search is on the raw stored text, so it also depends on the JSON
    // being written without blanks after the colon.
    EXPECT_TRUE(LocalRepo().getDownloadedVideos()->contains(u"\"name\":\"a/b: c?\""));
}

TEST_F(WebPlayersTest, TheTapGuardCoversTheTopCornersAndFullScreenFollowsTheScreenClass)
{
    struct Case {
        QSizeF window;
        ScreenClass screenClass;
    };
    for (const Case& c : {Case{{420, 760}, ScreenClass::phone}, Case{{1024, 768}, ScreenClass::tablet},
                          Case{{1920, 1080}, ScreenClass::desktop}}) {
        EXPECT_EQ(ZelRecordedPlayer::screenClassOf(c.window), c.screenClass) << c.window.width();
        // Phone and tablet windows enter full screen and a desktop window does not; with the
        // second argument true, as checked next, none of the three does.
        EXPECT_EQ(ZelRecordedPlayer::shouldEnterFullScreen(c.screenClass, false),
                  c.screenClass != ScreenClass::desktop);
        EXPECT_FALSE(ZelRecordedPlayer::shouldEnterFullScreen(c.screenClass, true));
    }

    // The page the player was opened from, which a back action would uncover.
    (void)navigator().push(tk::pageRoute(new QWidget));
    ZelRecordedPlayer* player = openHosted();
    // The sizes and positions below are only meaningful once the layout has run.
    settle();
    QWidget* left = player->findChild<QWidget*>(QStringLiteral("zelTapGuardLeft"));
    QWidget* right = player->findChild<QWidget*>(QStringLiteral("zelTapGuardRight"));
    ASSERT_TRUE(left && right);
    // A quarter of the window's width and a tenth of its height, in whole pixels: a 420 by 760
    // window would give 105 by 76.
    EXPECT_EQ(left->size(), QSize(window()->width() / 4, window()->height() / 10));
    QWidget* view = player->webView();
    // Two pixels inside the corner, because a point at x = width() already lies outside the
    // widget.
    const QPoint viewTopLeft = view->mapTo(window(), QPoint(2, 2));
    const QPoint viewTopRight = view->mapTo(window(), QPoint(view->width() - 2, 2));
    // childAt returns the topmost visible child, so getting the guard here proves that it lies
    // above the web view and takes the tap.
    EXPECT_EQ(window()->childAt(viewTopLeft), left) << "the page's top-left corner is out of reach";
    // A widget's geometry is in its parent's coordinates, so the window point is mapped into the
    // parent first.
    EXPECT_TRUE(left->geometry().contains(left->parentWidget()->mapFrom(window(), viewTopLeft)));
    EXPECT_TRUE(right->geometry().contains(right->parentWidget()->mapFrom(window(), viewTopRight)));
    const QPoint middle = view->mapTo(window(), view->rect().center());
    // Away from the corners the page must stay reachable. The web view may have a child widget of
    // its own that receives the input, so either that or the view itself is accepted.
    EXPECT_TRUE(view->isAncestorOf(window()->childAt(middle)) || window()->childAt(middle) == view);

    // A phone-class window enters full screen and leaves it again.
    auto* button = player->findChild<QToolButton*>(QStringLiteral("zelFullScreenButton"));
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(player->isFullScreen());
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              (QList<player::DeviceOrientation>{player::DeviceOrientation::landscapeLeft,
                                                player::DeviceOrientation::landscapeRight}));
    // In full screen the guard grows from a tenth to a quarter of the window's height.
    EXPECT_EQ(left->height(), window()->height() / 4);
    // isVisibleTo asks whether the panel itself is hidden within the player, whatever the state of
    // the window around it.
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("zelInformationPanel"))->isVisibleTo(player));
    button->click();
    EXPECT_FALSE(player->isFullScreen());

    // Escape in full screen leaves full screen only; the player stays open.
    button->click();
    ASSERT_TRUE(player->isFullScreen());
    // The key goes to the web view, where the keyboard focus of someone watching would be, so the
    // player has to catch it from there. The page pushed below the player makes a mistaken back
    // action show up as a different current route.
    QTest::keyClick(player->webView(), Qt::Key_Escape);
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_EQ(navigator().currentRoute()->content(), player);
}

// With comments on, the panel under the page is the embedded comments
// panel (its "Comments" header and "View all", the item's thread) in place
// of the chapters; a paid course adds the mark-as-complete chip.
TEST_F(WebPlayersTest, TheHostedPlayersPanelEmbedsTheCommentsOfTheItemWhenTheyAreOn)
{
    put(QStringLiteral("recordedComments/901_f/k1"),
        {{"postedAt", 1781500000000}, {"userComment", "Which step gives the 49?"}, {"userName", "asha"}});
    // This is a reference into the running app's configuration, so the change takes effect at
    // once; it is made before the player opens and builds its panel. The stored copy from the
    // set-up stays as it was.
    ConfigurationModel& configuration = *FlavorConfig::instance().remoteAppConfig;
    configuration.courseRemoteConfig.SHOW_CHAT_IN_RECORDED_VIDEOS = QStringLiteral("1");
    ZelRecordedPlayer* player = openHosted();
    ASSERT_TRUE(shows(QStringLiteral("Which step gives the 49?")));
    auto* comments = player->findChild<QWidget*>(QStringLiteral("CommonCommentsScreen"));
    ASSERT_TRUE(comments);
    EXPECT_TRUE(ts::showsText(comments, QStringLiteral("View all"))) << "embedded, not a page of its own";
    // The comments take the place of the chapters, so the chapter widget must not exist at all,
    // not merely be hidden.
    EXPECT_FALSE(player->findChild<QWidget*>(QStringLiteral("VideoTimestamp")));
    EXPECT_TRUE(ts::showsText(player, QStringLiteral("Mark as complete")));
}

TEST_F(WebPlayersTest, TheWebViewPlayerLoadsWithoutARefererAsksAsAClassicCourseAndReportsNoPosition)
{
    server.on("GET", QStringLiteral("/embed/page"), html(kVideoPage));
    VideoPlayerModel model{.id = QStringLiteral("901"),
                           .courseId = QStringLiteral("12"),
                           .ytFlag = QStringLiteral("0"),
                           .url = server.url(QStringLiteral("/embed/page")).toString(),
                           .title = QStringLiteral("Embedded lecture")};
    auto* player = new WebViewPlayer({.video = model, .isFolderWise = true});
    (void)navigator().push(tk::pageRoute(player));
    ASSERT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/embed/page").isEmpty(); }, kPageTimeout));
    EXPECT_TRUE(server.requestsTo(u"/embed/page").front().header("Referer").isEmpty());
    // The check is counted as soon as the page has been requested, so it must have reached the
    // server no later than the page load.
    const QList<ts::RecordedRequest> checks = server.requestsTo(u"/api/get/canviewvideo");
    ASSERT_EQ(checks.size(), 1);
    // The player was opened with isFolderWise true, yet the check sends 0 while the report at the
    // end sends 1. The two values are independent, and both are pinned here.
    EXPECT_EQ(checks.front().queryValue(u"folder_wise_course"), QStringLiteral("0"));
    EXPECT_TRUE(shows(QStringLiteral("Embedded lecture")));
    EXPECT_TRUE(shows(QStringLiteral("Time Left : 2 hours 30 minutes")));
    capture(QStringLiteral("webview-player"));

    player->changeOrientation();
    EXPECT_TRUE(player->isLandscape());
    // A single landscape side is asked for here, unlike the hosted player, which allows both.
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              QList<player::DeviceOrientation>{player::DeviceOrientation::landscapeLeft});
    settle();
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Embedded lecture")));
    capture(QStringLiteral("webview-player-full-page"));

    navigator().pop();
    ASSERT_TRUE(ts::waitFor([&] { return !reports().isEmpty(); }));
    // The page is closed while still in landscape, so closing itself has to put the portrait
    // orientation back.
    EXPECT_EQ(player::SystemUi::preferredOrientations(),
              QList<player::DeviceOrientation>{player::DeviceOrientation::portraitUp});
    // This player does not read a position from its page, so the report goes out with an empty
    // one, even though the page's video stands at 73.9.
    EXPECT_EQ(field(reports().front(), QStringLiteral("current_position")), QString());
    EXPECT_EQ(field(reports().front(), QStringLiteral("folder_wise_course")), QStringLiteral("1"));
}

TEST_F(WebPlayersTest, TheVideoPlatformIdComesFromEachLinkForm)
{
    const char* id = "dQw4w9WgXcQ";
    // Among the forms are a link whose v parameter is not the first, links without a scheme, a
    // host in capitals and a bare id. Matching ignores the case of the host, but the id keeps its
    // own case.
    const char* links[] = {
        "https://youtu.be/dQw4w9WgXcQ",
        "https://www.youtube.com/watch?v=dQw4w9WgXcQ",
        "https://youtube.com/watch?feature=share&v=dQw4w9WgXcQ",
        "youtube.com/embed/dQw4w9WgXcQ?rel=0",
        "http://www.youtube.com/v/dQw4w9WgXcQ",
        "https://www.youtube.com/e/dQw4w9WgXcQ",
        "https://www.youtube.com/live/dQw4w9WgXcQ?si=1",
        "https://www.youtube.com/user/channel/dQw4w9WgXcQ",
        "HTTPS://WWW.YOUTUBE.COM/watch?v=dQw4w9WgXcQ",
        "dQw4w9WgXcQ",
    };
    for (const char* link : links)
        EXPECT_EQ(PlayerOneYoutube::getYouTubeVideoId(QString::fromLatin1(link)), QString::fromLatin1(id)) << link;
    const QString shorts = QStringLiteral("https://www.youtube.com/shorts/dQw4w9WgXcQ");
    // A link of no known form is returned unchanged and not as an empty string, so callers cannot
    // tell from the result alone that nothing matched.
    EXPECT_EQ(PlayerOneYoutube::getYouTubeVideoId(shorts), shorts) << "no match: passed whole";
}

TEST_F(WebPlayersTest, TheVideoPlatformPageMakesThePlayerWithTheOptionsAndPausesItWhenLeft)
{
    server.on("GET", QStringLiteral("/iframe_api"), FakeReply::text(kFakeIframeApi));
    // The fake API reports a pause as a request to this address, which lets the test see it even
    // when the page is already gone.
    server.on("POST", QStringLiteral("/paused"), FakeReply::empty(204));
    auto* page = new PlayerOneYoutube({.link = QStringLiteral("https://youtu.be/dQw4w9WgXcQ"),
                                       .title = QStringLiteral("Platform lecture"),
                                       .apiScript = server.url(QStringLiteral("/iframe_api")),
                                       .origin = server.url(QStringLiteral("/"))});
    (void)navigator().push(tk::pageRoute(page));
    // The text is JSON describing the player the fake API was asked to make: its video id, whether
    // it is playing and the options it got.
    const std::optional<QString> created = madePlayer(page);
    ASSERT_TRUE(created) << "the page made no player";
    const tk::Json made = tk::parseJson(*created);
    EXPECT_EQ(made["videoId"], "dQw4w9WgXcQ");
    EXPECT_EQ(made["playing"], true) << "starts by itself";
    EXPECT_EQ(made["playerVars"]["autoplay"], 1);
    EXPECT_EQ(made["playerVars"]["cc_load_policy"], 1);
    EXPECT_EQ(made["playerVars"]["cc_lang_pref"], "en");
    EXPECT_EQ(made["playerVars"]["mute"], 0);
    EXPECT_EQ(made["playerVars"]["loop"], 0);
    EXPECT_EQ(made["playerVars"]["start"], 0);
    EXPECT_TRUE(shows(QStringLiteral("Platform lecture")));
    capture(QStringLiteral("video-platform-player"));

    navigator().pop();
    EXPECT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/paused").isEmpty(); }, kPageTimeout))
        << "not paused on leaving";
}

// The player is full width at its ratio where that fits; in a window wide
// for its height it gives up height, so its controls and the title below
// it stay inside the window.
TEST_F(WebPlayersTest, TheVideoPlatformPageFitsThePlayerAndItsTitleIntoTheWindow)
{
    server.on("GET", QStringLiteral("/iframe_api"), FakeReply::text(kFakeIframeApi));
    auto* page = new PlayerOneYoutube({.link = QStringLiteral("https://youtu.be/dQw4w9WgXcQ"),
                                       .title = QStringLiteral("Free Doubt Session: Kinematics"),
                                       .apiScript = server.url(QStringLiteral("/iframe_api")),
                                       .origin = server.url(QStringLiteral("/"))});
    (void)navigator().push(tk::pageRoute(page));
    ASSERT_TRUE(shows(QStringLiteral("Free Doubt Session: Kinematics")));
    for (const QSize size : {QSize(800, 1000), QSize(1280, 860)}) {
        window()->resize(size);
        settle();
        const QWidget* player = page->playerView();
        const auto* title = page->findChild<QWidget*>(QStringLiteral("youtubeTitle"));
        ASSERT_TRUE(player && title);
        // The height the player has at full width, which is the page's width divided by the ratio.
        // With a ratio of 16:9, for example, a width of 1280 gives 720.
        const int fullWidth =
            int(std::lround(page->width() / UIHelper::calculateLandscapeAspectRatioAccordingToDevice(page)));
        // The title's lower edge in page coordinates; it has to stay within the page at both
        // sizes.
        const int titleBottom = title->mapTo(page, QPoint(0, title->height())).y();
        EXPECT_LE(titleBottom, page->height()) << size.width() << "x" << size.height();
        EXPECT_EQ(player->width(), page->width());
        // titleBottom less the player's height is the space the rest takes down to the title's
        // lower edge. With 100 for the rest, a player of 720 needs 820 and must get its full
        // height in a page of 860; with 150 it would need 870, and only the limit on the title
        // applies.
        if (fullWidth + titleBottom - player->height() <= page->height())
            EXPECT_EQ(player->height(), fullWidth) << "room enough at " << size.width() << "x" << size.height();
    }
    capture(QStringLiteral("video-platform-player-wide-window"));
}

// The link matches no known form, so it becomes the video id whole. Written unescaped into the
// page's script, its closing tag would end that script and the rest would run and set
// window.injected. The id must therefore arrive letter for letter while the variable stays
// undefined.
TEST_F(WebPlayersTest, AVideoIdThatCouldEndThePageScriptStaysText)
{
    server.on("GET", QStringLiteral("/iframe_api"), FakeReply::text(kFakeIframeApi));
    auto* page = new PlayerOneYoutube({.link = QStringLiteral("</script><script>window.injected=1</script>"),
                                       .apiScript = server.url(QStringLiteral("/iframe_api")),
                                       .origin = server.url(QStringLiteral("/"))});
    (void)navigator().push(tk::pageRoute(page));
    const std::optional<QString> created = madePlayer(page);
    ASSERT_TRUE(created) << "the page made no player";
    EXPECT_EQ(tk::parseJson(*created)["videoId"], "</script><script>window.injected=1</script>");
    // String() turns the missing variable into the text "undefined", which can be compared; a bare
    // undefined would not come back as text.
    EXPECT_EQ(evaluate(page->playerView(), QStringLiteral("String(window.injected)")), QStringLiteral("undefined"));
}

TEST_F(WebPlayersTest, PicturesOfTheFramingQuestionAndTheDisclaimer)
{
    QWidget* page = showPage({new QWidget});
    // The outer optional tells whether the question has finished, the inner one is what it
    // returned, which may itself be empty.
    std::optional<std::optional<bool>> answer;
    // Page and answer are passed as parameters and not captured: a coroutine keeps its parameters
    // in its own frame, while captures live in the lambda object, which is gone after this
    // statement. The pointer still needs the local variable to outlive the coroutine, hence the
    // wait below.
    tk::detach([](QWidget* page, std::optional<std::optional<bool>>* answer) -> QCoro::Task<> {
        *answer = co_await showFramingQuestion(page);
    }(page, &answer));
    EXPECT_TRUE(shows(QStringLiteral("View the video In")));
    capture(QStringLiteral("framing-question"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Portrait")));
    ASSERT_TRUE(ts::waitFor([&] { return answer.has_value(); }));
    // Portrait is the answer true.
    EXPECT_EQ(*answer, std::optional<bool>(true));

    auto* disclaimer = new WendlecrowVideoDisclaimerScreen;
    std::optional<bool> agreed;
    // The future is moved into the coroutine as a parameter for the same reason. A page closed
    // without a result counts as not agreed.
    tk::detach([](tk::RouteFuture<bool> closed, std::optional<bool>* agreed) -> QCoro::Task<> {
        *agreed = (co_await closed).value_or(false);
    }(navigator().push<bool>(tk::pageRoute(disclaimer)), &agreed));
    EXPECT_TRUE(shows(QStringLiteral("By clicking Yes you declare that you are \n18 years or above.")));
    capture(QStringLiteral("video-disclaimer"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("No")));
    ASSERT_TRUE(ts::waitFor([&] { return agreed.has_value(); }));
    EXPECT_EQ(agreed, false);
}

} // namespace

// The API script is answered with 404, so no player can be made, and the page has to show a
// message in its place.
TEST_F(WebPlayersTest, AVideoPlatformPageWhoseApiCannotLoadSaysSo)
{
    server.on("GET", QStringLiteral("/iframe_api"), FakeReply::empty(404));
    auto* page = new PlayerOneYoutube({.link = QStringLiteral("https://youtu.be/dQw4w9WgXcQ"),
                                       .apiScript = server.url(QStringLiteral("/iframe_api")),
                                       .origin = server.url(QStringLiteral("/"))});
    (void)navigator().push(tk::pageRoute(page));
    const QString failure = QStringLiteral("The video player could not be loaded.");
    EXPECT_TRUE(ts::waitFor(
        [&] {
            // The view may not exist yet and the message appears some time after the failed load,
            // so the page's visible text is read again and again until it is exactly the message.
            // A read without a result counts as empty text and the wait goes on.
            return page->playerView() && evaluate(page->playerView(), QStringLiteral("document.body.innerText"))
                                                 .value_or(QString())
                                                 .trimmed() == failure;
        },
        kPageTimeout))
        << "the page stayed without a word";
    capture(QStringLiteral("video-platform-player-failed"));
}
