// The "Select Quality" sheet over its four modes: which rows it lists, what a
// tap opens (recorded stand-ins take the players' places and record what they
// were opened with), the encrypted-links result, the live routing, links
// that do not decipher, and the MP4 test.

#include "app/config/screen_factories.h"
#include "app/helpers/cipher_error.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/quality_button.h"
#include "app/ui/video_qualities_popup.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/time/animation.h"

#include <QVariant>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using SheetProperties = VideoQualitiesPopup::Properties;
using Mode = VideoQualitiesPopup::Mode;

// Every screen the sheet opens, made as a plain page named after it.
std::vector<ScreenRequest>& openedScreens()
{
    // Lives as long as the process, so the entries of one test would reach the next if `SetUp` did
    // not clear them.
    static std::vector<ScreenRequest> opened;
    return opened;
}

// Puts a page named "opener" on the navigator and swaps the players for plain recorded pages. A
// test shows the sheet over the opener, clicks a row, and reads what happened from
// `openedScreens()` and from the route stack.
class VideoQualitiesPopupTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        // Comes first, since it makes the window and navigator that `showPage` uses further down.
        VideoPartsTest::SetUp();
        // Without animations a page is in place, or gone, by the time `settle` returns. The switch
        // is not tied to the fixture, so `TearDown` turns it back on.
        tk::setAnimationsEnabled(false);
        for (const ScreenId id : {ScreenId::RecordedVideoPlayer, ScreenId::Velvo, ScreenId::NewLivePlayer,
                                  ScreenId::LiveRewindVideoPlayerScreen, ScreenId::LiveVideoPlayerScreen}) {
            ScreenFactories::shared().add(id, [](const ScreenRequest& request) {
                openedScreens().push_back(request);
                auto* page = new QWidget;
                page->setObjectName(screenName(request.id));
                return page;
            });
        }
        openedScreens().clear();
        // The sheet is opened from this page, and `pagesAboveTheOpener` counts from it.
        m_base = showPage({new QWidget});
        m_base->setObjectName(QStringLiteral("opener"));
    }

    void TearDown() override
    {
        tk::setAnimationsEnabled(true);
        VideoPartsTest::TearDown();
    }

    // Enciphers a plain address the way the sheet expects its links, so a test can compare what a
    // player receives with the plain text it started from.
    static QString link(const char* plain) { return samples::enciphered(QString::fromLatin1(plain)); }

    static CourseRecordedDownloadLink download(const char* quality, const char* plain)
    {
        return {.bitrate = QStringLiteral("800"), .quality = QString::fromLatin1(quality), .path = link(plain)};
    }

    // The sheet shown over the opener; its result lands in `result`.
    VideoQualitiesPopup* show(SheetProperties properties, std::optional<QString>* result = nullptr)
    {
        // The lambda is a coroutine that lives on until the sheet closes, while the lambda object
        // itself is gone at the end of this statement. Its inputs are therefore passed as
        // parameters, which the coroutine keeps, and not captured. `result` is written at closing
        // time, so the variable it points to has to outlive the sheet; a null pointer drops the
        // result.
        tk::detach([](tk::RouteFuture<QString> closed, std::optional<QString>* result) -> QCoro::Task<> {
            const std::optional<QString> chosen = co_await closed;
            if (result)
                *result = chosen;
        }(VideoQualitiesPopup::show(m_base, std::move(properties)), result));
        settle();
        // Null when no sheet is found in the window, hence the `ASSERT_TRUE` in the callers before
        // they touch a row.
        return window()->findChild<VideoQualitiesPopup*>();
    }

    // Keeps the order of the rows, so a comparison also checks how the sheet sorts them.
    static QStringList labels(const VideoQualitiesPopup& sheet)
    {
        QStringList shown;
        for (const QualityButton* row : sheet.rows())
            shown.append(row->text());
        return shown;
    }

    // The pages on the stack above the opener, by name.
    [[nodiscard]] QStringList pagesAboveTheOpener() const
    {
        // Walks from the bottom of the stack to the top. The flag is raised after the test for it,
        // so the opener itself is left out: a stack of root, opener, player gives just the player.
        // The list is also empty when the opener is no longer on the stack, which is why the live
        // test looks for the opener itself.
        QStringList names;
        bool above = false;
        for (const tk::Route* route : navigator().routes()) {
            if (above)
                names.append(route->content()->objectName());
            above = above || route->content() == m_base;
        }
        return names;
    }

    // Leaves `url` unset, so an address found in the player's model was put there by the sheet.
    static VideoPlayerModel model() { return {.id = QStringLiteral("901"), .title = QStringLiteral("Lecture 1")}; }

    // The page the sheet is opened from. The live test points it at a new page for every case,
    // because the sheet may replace the old one.
    QWidget* m_base = nullptr;
};

TEST(IsMp4Url, TellsAnMp4FileByItsPathAlone)
{
    // Letter case, a query and a fragment make no difference to the answer. A name ending in .mp4
    // inside the query does not count, nor does .mp4 in the middle of the file name. An address
    // with an unclosed bracket and an empty one both give false.
    const struct {
        const char* link;
        bool mp4;
    } cases[] = {
        {"https://cdn.example/v/lecture.mp4", true},
        {"https://cdn.example/v/LECTURE.MP4", true},
        {"https://cdn.example/v/lecture.mp4?token=abc", true},
        {"https://cdn.example/v/index.m3u8", false},
        {"https://cdn.example/v/index.m3u8?name=a.mp4", false},
        {"https://cdn.example/v/lecture.mp4.m3u8", false},
        {"https://cdn.example/v/lecture.mp4#t=10", true},
        {"http://[::1/lecture.mp4", false},
        {"", false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(isMp4Url(QString::fromLatin1(testCase.link)), testCase.mp4) << testCase.link;
}

// The mode follows what the sheet is given, live first; each lists its
// entries' labels in its own order.
TEST_F(VideoQualitiesPopupTest, ListsTheRowsOfItsMode)
{
    // These links are also given to the quality and encrypted cases, which shows that either of
    // those lists takes precedence over them.
    const QList<CourseRecordedDownloadLink> downloads = {download("360p", "https://a/360.mp4"),
                                                         download("720p", "https://a/720.mp4")};
    const QList<RecordedVideoQualityModel> qualities = {{QStringLiteral("240p"), QStringLiteral("https://a/240")},
                                                        {QStringLiteral("480p"), QStringLiteral("https://a/480")},
                                                        {QStringLiteral("1080p"), QStringLiteral("https://a/1080")}};
    const QList<CourseRecordedEncryptedLink> encrypted = {{QStringLiteral("HD"), link("https://a/hd")}};
    // The fast servers come in two spellings, one with a number behind it, so the filter has to
    // ignore case and accept more than the exact name. Of the four entries 720p and 480p remain,
    // in the order given.
    const QList<CourseRecordedLiveStreamLink> streams = {{QStringLiteral("720p"), link("https://live/720")},
                                                         {QStringLiteral("FAST SERVER 2"), link("https://live/f")},
                                                         {QStringLiteral("Fast server"), link("https://live/g")},
                                                         {QStringLiteral("480p"), link("https://live/480")}};
    // The last case gives the sheet nothing: it falls back to the download mode with no rows, and
    // still shows its title.
    const struct {
        const char* name;
        SheetProperties properties;
        Mode mode;
        QStringList labels;
    } cases[] = {
        {"download links", {.downloadLinks = downloads}, Mode::downloadLinks, {"360p", "720p"}},
        {"quality list, shown in reverse",
         {.downloadLinks = downloads, .qualityLinks = qualities},
         Mode::qualityList,
         {"1080p", "480p", "240p"}},
        {"encrypted links", {.downloadLinks = downloads, .encryptedLinks = encrypted}, Mode::encryptedLinks, {"HD"}},
        {"live, without the fast servers",
         {.qualityLinks = qualities, .liveStreamLinks = streams, .liveVideoPlayerModel = LiveVideoPlayerModel{}},
         Mode::live,
         {"720p", "480p"}},
        {"nothing given", {}, Mode::downloadLinks, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Built directly, without a route, as only its mode, rows and title are looked at.
        VideoQualitiesPopup sheet(testCase.properties);
        EXPECT_EQ(sheet.mode(), testCase.mode);
        EXPECT_EQ(labels(sheet), testCase.labels);
        EXPECT_TRUE(ts::showsText(&sheet, QStringLiteral("Select Quality")));
    }
}

// A download link opens the native player for a hosted stream that is not
// MP4, and the recorded player otherwise, with one quality link per label.
TEST_F(VideoQualitiesPopupTest, ADownloadLinkOpensTheNativePlayerOrTheRecordedPlayer)
{
    // The same playlist appears with and without `allowNativePlayer`, so that flag alone decides
    // between the two players there.
    const struct {
        const char* name;
        const char* chosen;
        bool allowNativePlayer;
        ScreenId opens;
    } cases[] = {
        {"an MP4 in capitals", "https://cdn.example/v/LECTURE.MP4", true, ScreenId::RecordedVideoPlayer},
        {"an HLS playlist", "https://cdn.example/v/index.m3u8", true, ScreenId::Velvo},
        {"an MP4 with a query", "https://cdn.example/v/lecture.mp4?token=1", true, ScreenId::RecordedVideoPlayer},
        {"HLS without the native player", "https://cdn.example/v/index.m3u8", false, ScreenId::RecordedVideoPlayer},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        openedScreens().clear();
        // Takes away the player the previous case left. The loop ends because these players are
        // pushed over the opener, which therefore stays on the stack.
        while (navigator().currentRoute()->content() != m_base)
            navigator().pop();
        settle();
        VideoQualitiesPopup* sheet =
            show({.downloadLinks = QList<CourseRecordedDownloadLink>{download("360p", "https://cdn.example/v/360.mp4"),
                                                                     download("HD", testCase.chosen),
                                                                     download("360p", "https://cdn.example/v/low.mp4")},
                  .videoPlayerModel = model(),
                  .folderWiseCourse = true,
                  .isPortrait = true,
                  .allowNativePlayer = testCase.allowNativePlayer,
                  .videoData = video(),
                  .courseData = course("1")});
        ASSERT_TRUE(sheet);
        // Rows follow the order of the links, so index 1 is the "HD" entry that carries the
        // address under test.
        sheet->rows()[1]->click();
        settle();
        ASSERT_EQ(openedScreens().size(), 1u);
        const ScreenRequest& opened = openedScreens().front();
        EXPECT_EQ(opened.id, testCase.opens);
        // The player must be the one page above the opener; a sheet left open would appear in this
        // list too.
        EXPECT_EQ(pagesAboveTheOpener(), QStringList{screenName(testCase.opens)}) << "the sheet stayed open";
        const VideoPlayerModel played = opened.arguments.value(0).value<VideoPlayerModel>();
        EXPECT_EQ(played.url, QString::fromLatin1(testCase.chosen));
        EXPECT_EQ(played.id, QStringLiteral("901"));
        // The two players take their arguments in different places, so each branch checks its own
        // positions. Position 4, for one, is a flag here and the quality links for the recorded
        // player.
        if (testCase.opens == ScreenId::Velvo) {
            EXPECT_FALSE(opened.arguments.value(1).isValid()) << "no path";
            EXPECT_FALSE(opened.arguments.value(2).toBool()) << "not downloaded";
            EXPECT_TRUE(opened.arguments.value(3).canConvert<CourseRecordData>());
            EXPECT_TRUE(opened.arguments.value(4).toBool());
            EXPECT_TRUE(opened.arguments.value(5).canConvert<AllCourseData>());
        } else {
            EXPECT_TRUE(opened.arguments.value(1).toBool());
            EXPECT_TRUE(opened.arguments.value(2).toBool());
            const auto links = opened.arguments.value(4).value<VideoQualitiesPopup::QualityLinks>();
            // Two entries share the label "360p". The later one wins, so low.mp4 stands where
            // 360.mp4 came first, and three links become two.
            const VideoQualitiesPopup::QualityLinks expected = {
                {QStringLiteral("360p"), QStringLiteral("https://cdn.example/v/low.mp4")},
                {QStringLiteral("HD"), QString::fromLatin1(testCase.chosen)}};
            EXPECT_EQ(links, expected);
            EXPECT_FALSE(opened.arguments.value(6).toBool()) << "not audio";
        }
    }
}

// A fetched quality opens the recorded player with its plain link; an
// encrypted link is handed back deciphered, opening nothing.
TEST_F(VideoQualitiesPopupTest, AQualityOpensTheRecordedPlayerAndAnEncryptedLinkIsTheResult)
{
    VideoQualitiesPopup* sheet = show(
        {.qualityLinks = QList<RecordedVideoQualityModel>{{QStringLiteral("240p"), QStringLiteral("https://a/240")},
                                                          {QStringLiteral("720p"), QStringLiteral("https://a/720")}},
         .videoPlayerModel = model()});
    ASSERT_TRUE(sheet);
    // This mode lists its qualities in reverse, so the first row is 720p although 240p was given
    // first.
    sheet->rows()[0]->click();
    settle();
    ASSERT_EQ(openedScreens().size(), 1u);
    EXPECT_EQ(openedScreens()[0].id, ScreenId::RecordedVideoPlayer);
    EXPECT_EQ(openedScreens()[0].arguments.value(0).value<VideoPlayerModel>().url, QStringLiteral("https://a/720"));
    // Both qualities go along with the chosen one, under their own labels.
    const VideoQualitiesPopup::QualityLinks stored = {{QStringLiteral("240p"), QStringLiteral("https://a/240")},
                                                      {QStringLiteral("720p"), QStringLiteral("https://a/720")}};
    EXPECT_EQ(openedScreens()[0].arguments.value(4).value<VideoQualitiesPopup::QualityLinks>(), stored);

    // Removes the player and empties the record, so that the checks after the encrypted link speak
    // for that sheet alone.
    navigator().pop();
    settle();
    openedScreens().clear();
    std::optional<QString> result;
    sheet =
        show({.encryptedLinks = QList<CourseRecordedEncryptedLink>{{QStringLiteral("HD"), link("https://a/hd.enc")}}},
             &result);
    ASSERT_TRUE(sheet);
    sheet->rows()[0]->click();
    settle();
    // The result arrives through the coroutine in `show` once the sheet has closed. The encrypted
    // mode hands the address to its caller, who decides what to do with it.
    EXPECT_EQ(result, QStringLiteral("https://a/hd.enc"));
    EXPECT_TRUE(openedScreens().empty());
    EXPECT_TRUE(pagesAboveTheOpener().isEmpty());
}

// Live mode: a time-shift link opens the time-shift player when the stored
// configuration switches it on, the rewind flag the rewind player (always
// pushed), and anything else the live player, which replaces the opener when
// asked to.
TEST_F(VideoQualitiesPopupTest, ALiveStreamOpensTheLivePlayerOfItsKind)
{
    // The first case has the rewind flag on as well, which shows that a time-shift link is
    // considered before the flag. It also starts with a space and mixes capitals: the match
    // ignores case, and the address must reach the player unchanged. The rewind case asks for a
    // replacement and is pushed all the same.
    const struct {
        const char* name;
        const char* stream;
        std::optional<QString> rewindSwitch;
        const char* rewindEnable;
        bool replaceRoute;
        ScreenId opens;
        bool replacesOpener;
    } cases[] = {
        {"time-shift, switched on", " https://live/TimeShift/index.m3u8", QStringLiteral("1"), "1", true,
         ScreenId::NewLivePlayer, true},
        {"time-shift, switched off", "https://live/timeshift/index.m3u8", QStringLiteral("0"), "0", false,
         ScreenId::LiveVideoPlayerScreen, false},
        {"time-shift without a stored configuration", "https://live/timeshift/index.m3u8", std::nullopt, "0", false,
         ScreenId::LiveVideoPlayerScreen, false},
        {"rewind, pushed even when replacing", "https://live/index.m3u8", QStringLiteral("1"), "1", true,
         ScreenId::LiveRewindVideoPlayerScreen, false},
        {"plain live, replacing", "https://live/index.m3u8", std::nullopt, "0", true, ScreenId::LiveVideoPlayerScreen,
         true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        openedScreens().clear();
        // Goes back to the root page and makes a new opener, because a case that replaces the
        // route takes the old opener off the stack.
        while (navigator().routes().size() > 1)
            navigator().pop();
        m_base = showPage({new QWidget});
        m_base->setObjectName(QStringLiteral("opener"));
        // The switch is written to the repository and to `FlavorConfig` alike, and the other
        // branch clears both, so no case inherits the setting of the one before.
        if (testCase.rewindSwitch) {
            ConfigurationModel configuration;
            configuration.courseRemoteConfig.LIVE_REWIND_IOS = testCase.rewindSwitch;
            (void)LocalRepo().setConfiguration(configuration);
            FlavorConfig::instance().remoteAppConfig = configuration;
        } else {
            (void)LocalRepo().remove(local_repo_keys::kConfiguration);
            FlavorConfig::instance().remoteAppConfig.reset();
        }
        VideoQualitiesPopup* sheet = show(
            {.liveStreamLinks = QList<CourseRecordedLiveStreamLink>{{QStringLiteral("720p"), link(testCase.stream)}},
             .liveVideoPlayerModel =
                 LiveVideoPlayerModel{.liveRewindEnable = QString::fromLatin1(testCase.rewindEnable)},
             .replaceRoute = testCase.replaceRoute});
        ASSERT_TRUE(sheet);
        sheet->rows()[0]->click();
        settle();
        ASSERT_EQ(openedScreens().size(), 1u);
        EXPECT_EQ(openedScreens()[0].id, testCase.opens);
        // Compared with the plain text from the table, leading space included, so the link is
        // deciphered but not trimmed.
        EXPECT_EQ(openedScreens()[0].arguments.value(0).value<LiveVideoPlayerModel>().url.value_or(QString()),
                  QString::fromLatin1(testCase.stream));
        const QString top = navigator().currentRoute()->content()->objectName();
        EXPECT_EQ(top, screenName(testCase.opens));
        // Only compares the pointer with the pages on the stack and never follows it, since the
        // opener may have been destroyed when it was replaced.
        const bool openerLeft = std::none_of(navigator().routes().begin(), navigator().routes().end(),
                                             [this](const tk::Route* route) { return route->content() == m_base; });
        EXPECT_EQ(openerLeft, testCase.replacesOpener);
    }
}

// An entry whose path does not decipher shows the cipher's message, keeps
// the sheet and opens nothing; the other entries still work.
TEST_F(VideoQualitiesPopupTest, ALinkThatDoesNotDecipherOpensNothing)
{
    // The first path has no part for the initialization vector, so it cannot be deciphered; the
    // second entry is a good one beside it.
    VideoQualitiesPopup* sheet =
        show({.downloadLinks = QList<CourseRecordedDownloadLink>{{.bitrate = QStringLiteral("1"),
                                                                  .quality = QStringLiteral("Broken"),
                                                                  .path = QStringLiteral("no-iv")},
                                                                 download("720p", "https://a/720.mp4")},
              .videoPlayerModel = model()});
    ASSERT_TRUE(sheet);
    sheet->rows()[0]->click();
    settle();
    EXPECT_TRUE(openedScreens().empty());
    // Finding the same object again shows that the sheet was kept, and not closed and opened anew.
    EXPECT_EQ(window()->findChild<VideoQualitiesPopup*>(), sheet) << "the sheet closed";
    // Takes the expected text from the error itself, so the test follows a change of its wording.
    EXPECT_TRUE(shows(QString::fromUtf8(CipherError(CipherError::Problem::NoIvPart).what())));

    sheet->rows()[1]->click();
    settle();
    ASSERT_EQ(openedScreens().size(), 1u);
    const auto links = openedScreens()[0].arguments.value(4).value<VideoQualitiesPopup::QualityLinks>();
    // The player is offered 720p alone. Gathering the qualities skips the broken entry and does
    // not let it stop the good one from opening.
    EXPECT_EQ(links, (VideoQualitiesPopup::QualityLinks{{QStringLiteral("720p"), QStringLiteral("https://a/720.mp4")}}))
        << "an entry that does not decipher is left out of the qualities";
}

} // namespace
