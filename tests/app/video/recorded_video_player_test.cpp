// The recorded video player on fake video controllers, offscreen: where it
// starts, the quality switch, the chips and the panel for each configuration
// and input, the view limit, what its close stores and reports, and bad input.

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/screens/players/general_video_player.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/mark_as_complete_button.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "app/ui/player_action_sheet.h"
#include "app/ui/video_timestamp.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_player_host.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/time/animation.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;
using Properties = RecordedVideoPlayer::Properties;

constexpr char kFirstLink[] = "https://media.example/240.m3u8";
constexpr char kSecondLink[] = "https://media.example/720.m3u8";
// SetUp's factory throws for this link instead of making a fake, which gives a test a link that
// gets no player at all.
constexpr char kRefusedLink[] = "https://media.example/refused.m3u8";

// Whether `root` holds a `Part`, which has no meta-object of its own to find it by.
template<typename Part>
bool inside(const QWidget* root)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) { return dynamic_cast<Part*>(widget); });
}

// The fakes write into one shared journal, each entry opening with the controller's link, so the
// order of a release and a seek can be read across an old and a new player. `sources` keeps what
// was asked for, `latest` the newest fake. A test sets storage and configuration first, then opens
// the screen, then drives `latest` as the platform player would.
class RecordedVideoPlayerTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        // Sheets and page changes finish without running animations. The switch is global, so
        // TearDown turns it on again for the tests that follow.
        tk::setAnimationsEnabled(false);
        // The initialiser of a static local runs once per process, so the shared factories get
        // their placeholders a single time however many tests run.
        static const bool placeholders = [] {
            addPlaceholderScreens(ScreenFactories::shared());
            return true;
        }();
        (void)placeholders;
        // The factory is global and the lambda holds `this`, so it may not outlive the fixture;
        // TearDown puts an empty one in its place.
        player::setVideoControllerFactory([this](const player::VideoSource& source) {
            // The throw comes before `sources` and `latest` are touched, so after a refused link
            // both still describe the player that is running.
            if (source.url.toString() == QLatin1String(kRefusedLink))
                throw std::runtime_error("no player for this link");
            auto made = std::make_unique<ts::FakeVideoController>(source);
            made->journal = &journal;
            // An empty link does get a controller, but one whose initialisation fails. That is a
            // different path from the refused link, where there is no controller to carry an
            // error.
            made->failInitialize = source.url.isEmpty();
            sources.append(source);
            // Only borrowed: the unique pointer goes to the caller, so `latest` may be used only
            // as long as the player that asked for the controller keeps it.
            latest = made.get();
            return made;
        });
        servePlayerEndpoints();
    }

    void TearDown() override
    {
        player::setVideoControllerFactory({});
        tk::setAnimationsEnabled(true);
        VideoPartsTest::TearDown();
    }

    // The playing link is also the first quality link, so the sheet has an entry for what is
    // playing. There is no course id and no content record, which rules out a view limit check and
    // a watch-time report.
    static Properties bareVideo()
    {
        return {.video = {.id = QStringLiteral("901"), .url = QString::fromLatin1(kFirstLink), .title = "Lecture 1"},
                .qualityLinks = {{QStringLiteral("240p"), QString::fromLatin1(kFirstLink)},
                                 {QStringLiteral("720p"), QString::fromLatin1(kSecondLink)}}};
    }

    // Adds the course id, the content record and the course to the bare video. With them the close
    // reports, and with the limit switched on the opening asks the server; the id "12" comes back
    // as course_id in both requests.
    static Properties courseVideo()
    {
        Properties properties = bareVideo();
        properties.video.courseId = QStringLiteral("12");
        properties.video.ytFlag = QStringLiteral("0");
        properties.videoData = video();
        properties.courseData = course("1");
        return properties;
    }

    // The configuration as the splash leaves it: stored and read into the flavor.
    static void cache(const ConfigurationModel& configuration)
    {
        (void)LocalRepo().setConfiguration(configuration);
        FlavorConfig::instance().remoteAppConfig = configuration;
    }
    static void forgetConfiguration()
    {
        (void)LocalRepo().remove(local_repo_keys::kConfiguration);
        FlavorConfig::instance().remoteAppConfig.reset();
    }

    // The route takes the screen over and it is deleted after the page is popped, so the returned
    // pointer is good only until the close. The wait uses EXPECT, as ASSERT returns without a
    // value and does not compile in a function that returns one. A screen that closes itself on
    // opening must not come through here, because the wait looks into it.
    RecordedVideoPlayer* open(Properties properties)
    {
        auto* screen = new RecordedVideoPlayer(std::move(properties));
        (void)navigator().push(tk::pageRoute(screen));
        EXPECT_TRUE(ts::waitFor([screen] { return screen->findChild<QWidget*>("recordedPlayerBox") != nullptr; }))
            << "the page did not show";
        settle();
        return screen;
    }

    void close() { navigator().pop(); }

    // A course video with the view limits switched on.
    RecordedVideoPlayer* openLimited()
    {
        ConfigurationModel configuration;
        configuration.enableCheckVideoLimits = true;
        cache(configuration);
        return open(courseVideo());
    }
    [[nodiscard]] qsizetype limitChecks() const { return server.requestsTo(u"/api/get/canviewvideo").size(); }

    // Playing at `seconds` in a video of 300.
    void playAt(double seconds) const
    {
        // Starts from the controller's present value and changes three fields, so that being
        // initialised, for one, is kept. Needs a controller that is still held by the player.
        player::VideoPlayerValue value = latest->value();
        value.position = seconds;
        value.duration = 300;
        value.isPlaying = true;
        latest->report(value);
    }

    QStringList journal;
    QList<player::VideoSource> sources;
    ts::FakeVideoController* latest = nullptr;
};

// Saved or requested start, and what the close leaves: the position stored
// under the video's id, and a watch-time report only for a course item.
TEST_F(RecordedVideoPlayerTest, StartsAtTheSavedPositionAndTheCloseStoresAndReports)
{
    // The rows change one condition at a time. A null `startSeek` expects no seek in the journal.
    // The bare video expects 125 stored like the course video and only the report missing. In the
    // last row `storedAfter` is the 42 saved beforehand, which shows that a player that failed
    // does not overwrite it.
    const struct {
        const char* name;
        std::optional<qint64> saved;
        bool courseItem;
        bool opened;
        const char* startSeek;
        const char* storedAfter;
        bool reported;
    } cases[] = {
        {"no saved position starts at 0", std::nullopt, true, true, nullptr, "125", true},
        {"a saved position is where it starts", 42, true, true, "seek 42", "125", true},
        {"a bare video stores and reports nothing", 42, false, true, "seek 42", "125", false},
        {"a video that never opened stores nothing", 42, true, false, nullptr, "42", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The rows share one fixture, so requests, journal and saved position are put back first;
        // a report or a seek left from the row before would satisfy the checks.
        server.clearRequests();
        journal.clear();
        if (testCase.saved)
            (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), *testCase.saved);
        else
            (void)LocalRepo().remove(QStringLiteral("901"));
        Properties properties = testCase.courseItem ? courseVideo() : bareVideo();
        if (!testCase.opened)
            properties.video.url.clear();
        properties.qualityLinks.clear();
        RecordedVideoPlayer* screen = open(std::move(properties));
        ASSERT_TRUE(ts::waitFor([&] { return latest->value().isInitialized || latest->value().hasError(); }));
        // Cuts the link off the first seek: an entry of link, "seek" and "42" becomes "seek 42".
        // Without a seek value(0) is an empty string and so is its section, which is what a null
        // `startSeek` expects.
        const QString started = journal.filter(QStringLiteral(" seek ")).value(0).section(u' ', 1, 2);
        EXPECT_EQ(started, testCase.startSeek ? QString::fromLatin1(testCase.startSeek) : QString());
        EXPECT_EQ(sources.constLast().headers, (QList<std::pair<QString, QString>>{
                                                   {QStringLiteral("Referer"), GeneralVideoPlayer::mediaReferer()}}));
        if (testCase.opened) {
            // The fraction is cut, not rounded: 125.9 gives the position "125", where rounding
            // would give "126".
            playAt(125.9);
            EXPECT_EQ(screen->getCurrentPosition(), QStringLiteral("125"));
        } else {
            EXPECT_EQ(screen->getCurrentPosition(), std::nullopt);
        }
        // Watch time follows the clock and not the position, so 37 seconds here must be reported
        // as "37" next to a position of 125.
        clock.advance(37s);
        const QPointer<RecordedVideoPlayer> alive(screen);
        close();
        ASSERT_TRUE(ts::waitFor([&] { return alive.isNull(); }));
        EXPECT_TRUE(journal.constLast().endsWith(u" release")) << journal.join(u", ").toStdString();
        EXPECT_EQ(LocalRepo().getVideoWatchTime(QStringLiteral("901")),
                  QString::fromLatin1(testCase.storedAfter).toLongLong());
        if (testCase.reported) {
            ASSERT_TRUE(ts::waitFor([&] { return reports().size() == 1; }));
            const ts::RecordedRequest report = reports().front();
            EXPECT_EQ(field(report, QStringLiteral("watch_time")), QStringLiteral("37"));
            EXPECT_EQ(field(report, QStringLiteral("current_position")), QStringLiteral("125"));
            EXPECT_EQ(field(report, QStringLiteral("video_id")), QStringLiteral("901"));
            EXPECT_EQ(field(report, QStringLiteral("course_id")), QStringLiteral("12"));
            EXPECT_EQ(field(report, QStringLiteral("folder_wise_course")), QStringLiteral("0"));
        } else {
            // An absence can only be checked after pending work has had its turn; without this a
            // late report would go unseen.
            settle();
            EXPECT_TRUE(reports().isEmpty());
        }
    }
}

// The quality sheet lists the links in order, the playing one marked; a
// switch plays the new link from the whole second reached, releases the old
// player, keeps the page and asks nothing of the server. A link that gets no
// player is logged and the video goes on.
TEST_F(RecordedVideoPlayerTest, AQualitySwitchKeepsThePositionAndRebuildsOnlyThePlayer)
{
    // The limit is switched on to make a rebuilt page visible: a page that started over would ask
    // the server again and raise the count above 1.
    RecordedVideoPlayer* screen = openLimited();
    ASSERT_EQ(limitChecks(), 1);
    QWidget* panel = screen->findChild<QWidget*>(QStringLiteral("recordedInformationPanel"));
    ASSERT_TRUE(panel);
    playAt(125.9);

    screen->host()->showOptions();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedOptionsSheet"); }));
    auto* options = window()->findChild<PlayerActionSheet*>("recordedOptionsSheet");
    ASSERT_EQ(options->actionButtons().size(), 2);
    EXPECT_EQ(options->actionButtons()[1]->accessibleName(), QStringLiteral("Playback quality"));
    options->actionButtons()[1]->click();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedQualitySheet"); }));
    auto* qualities = window()->findChild<PlayerActionSheet*>("recordedQualitySheet");
    EXPECT_TRUE(ts::showsText(qualities, QStringLiteral("Select playback quality")));
    ASSERT_EQ(qualities->actionButtons().size(), 2);
    EXPECT_EQ(qualities->actionButtons()[0]->accessibleName(), QStringLiteral("240p"));
    EXPECT_EQ(qualities->actionButtons()[1]->accessibleName(), QStringLiteral("720p"));

    journal.clear();
    qualities->actionButtons()[1]->click();
    // The old player stood at 125.9, so the new one must be sent to 125. Waiting for the seek also
    // covers the release checked next, which has to stand before it in the journal.
    ASSERT_TRUE(ts::waitFor([&] { return journal.contains(QStringLiteral("%1 seek 125").arg(kSecondLink)); }))
        << journal.join(u", ").toStdString();
    EXPECT_EQ(journal.value(0), QString::fromLatin1(kFirstLink) + QStringLiteral(" release"));
    EXPECT_EQ(screen->selectedQuality(), QString::fromLatin1(kSecondLink));
    EXPECT_EQ(sources.constLast().headers, sources.constFirst().headers);
    // Both sheets closed, the page kept.
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>() == nullptr; }));
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("recordedInformationPanel")), panel);
    window()->resize(640, 900);
    settle();
    EXPECT_EQ(limitChecks(), 1);
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("recordedInformationPanel")), panel);

    // The sheet marks the new link now; a link that gets no player changes nothing.
    screen->changeVideoQuality(QString::fromLatin1(kRefusedLink));
    // The factory throws for this link, so a new player has to be obtained before the old one is
    // released and before the selection moves. Doing it the other way round would leave the page
    // without a player.
    EXPECT_EQ(screen->selectedQuality(), QString::fromLatin1(kSecondLink));
    EXPECT_FALSE(journal.contains(QString::fromLatin1(kSecondLink) + QStringLiteral(" release")));
    EXPECT_TRUE(screen->host() != nullptr);
}

// A switch within the first second starts the new link at 0, whatever was saved;
// without quality links the sheet has its title and "Cancel" only.
TEST_F(RecordedVideoPlayerTest, AnEarlySwitchStartsAtZeroAndNoLinksLeaveAnEmptySheet)
{
    (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), 80);
    Properties properties = bareVideo();
    RecordedVideoPlayer* screen = open(properties);
    // Before the first full second the position cuts down to 0, and a start at 0 needs no seek.
    // The journal is cleared next because opening already sought the saved 80, which must not be
    // taken for the switch's own.
    playAt(0.4);
    journal.clear();
    screen->changeVideoQuality(QString::fromLatin1(kSecondLink));
    settle();
    EXPECT_TRUE(journal.filter(QStringLiteral(" seek ")).isEmpty()) << journal.join(u", ").toStdString();

    properties.qualityLinks.clear();
    close();
    RecordedVideoPlayer* bare = open(properties);
    bare->host()->showOptions();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedOptionsSheet"); }));
    window()->findChild<PlayerActionSheet*>("recordedOptionsSheet")->actionButtons()[1]->click();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PlayerActionSheet*>("recordedQualitySheet"); }));
    EXPECT_TRUE(window()->findChild<PlayerActionSheet*>("recordedQualitySheet")->actionButtons().isEmpty());
}

// Which chips and which panel, over the cached configuration and the inputs.
TEST_F(RecordedVideoPlayerTest, TheChipsAndThePanelFollowTheConfigurationAndTheInputs)
{
    ConfigurationModel on;
    on.courseRemoteConfig.OPEN_PDF_BELOW_VIDEO = QStringLiteral("1");
    on.courseRemoteConfig.VIDEO_MARK_AS_COMPLETE = QStringLiteral("1");
    on.courseRemoteConfig.SHOW_CHAT_IN_RECORDED_VIDEOS = QStringLiteral("1");
    const auto withLinks = [](const char* pdf, const char* pdf2, const char* quiz) {
        Properties properties = RecordedVideoPlayerTest::courseVideo();
        properties.videoData->pdfLink = pdf;
        properties.videoData->pdfLink2 = pdf2;
        properties.videoData->quizTitleId = quiz;
        return properties;
    };
    Properties audio = withLinks("p", "", "7");
    audio.isAudio = true;
    Properties noCourse = withLinks("p", "", "7");
    noCourse.courseData.reset();
    using Plan = RecordedVideoPlayer::PanelPlan;
    // The four flags stand, in order, for the PDF chip, the quiz chip, the mark-as-complete button
    // and the comments. One PDF link out of two is enough for the first, and a blank " " counts as
    // none. A quiz id of -1 drops the second. An audio item or a missing course or record drops
    // the third. With no configuration just the quiz chip is left.
    const struct {
        const char* name;
        const ConfigurationModel* configuration;
        Properties properties;
        Plan plan;
    } cases[] = {
        {"everything on", &on, withLinks("p", "", "7"), {true, true, true, true}},
        {"only the second PDF", &on, withLinks("", "p2", "7"), {true, true, true, true}},
        {"no PDF and quiz -1", &on, withLinks(" ", "", "-1"), {false, false, true, true}},
        {"an empty quiz id", &on, withLinks("p", "", ""), {true, false, true, true}},
        {"an audio item", &on, audio, {true, true, false, true}},
        {"a record without its course", &on, noCourse, {true, true, false, true}},
        {"no record", &on, bareVideo(), {false, false, false, true}},
        {"no cached configuration", nullptr, withLinks("p", "", "7"), {false, true, false, false}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(RecordedVideoPlayer::panelPlan(testCase.configuration, testCase.properties), testCase.plan);
    }
    // Both halves are needed: the switch in a configuration and a video that belongs to a course.
    // A null configuration counts as switched off.
    EXPECT_FALSE(RecordedVideoPlayer::checksViewLimit(nullptr, courseVideo().video));
    ConfigurationModel limited;
    limited.enableCheckVideoLimits = true;
    EXPECT_TRUE(RecordedVideoPlayer::checksViewLimit(&limited, courseVideo().video));
    EXPECT_FALSE(RecordedVideoPlayer::checksViewLimit(&limited, bareVideo().video));

    // The screen shows what the plan says.
    cache(on);
    // The comments and the chapter list exclude each other: this configuration brings the
    // comments, and without one the second screen below has the chapters.
    RecordedVideoPlayer* screen = open(withLinks("p", "", "7"));
    EXPECT_TRUE(shows(QStringLiteral("View PDF")));
    EXPECT_TRUE(shows(QStringLiteral("Attempt Quiz")));
    EXPECT_TRUE(screen->findChild<MarkAsCompleteButton*>());
    EXPECT_TRUE(inside<CommonCommentsScreen>(screen));
    EXPECT_FALSE(inside<VideoTimestamp>(screen));
    close();
    forgetConfiguration();
    screen = open(withLinks("p", "", "7"));
    EXPECT_TRUE(inside<VideoTimestamp>(screen));
    EXPECT_FALSE(inside<CommonCommentsScreen>(screen));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("View PDF")));
}

// The limit is asked once, with the video's ids, however the player changes;
// a refused check shows its message and closes the screen.
TEST_F(RecordedVideoPlayerTest, TheViewLimitIsAskedOnceAndARefusalClosesTheScreen)
{
    RecordedVideoPlayer* screen = openLimited();
    ASSERT_EQ(limitChecks(), 1);
    const ts::RecordedRequest check = server.requestsTo(u"/api/get/canviewvideo").front();
    EXPECT_EQ(check.queryValue(u"course_id"), QStringLiteral("12"));
    EXPECT_EQ(check.queryValue(u"live_course_id"), QStringLiteral("901"));
    EXPECT_TRUE(shows(QStringLiteral("Time Left : 2 hours 30 minutes")));
    screen->host()->enterFullScreen();
    screen->host()->exitFullScreen();
    settle();
    EXPECT_EQ(limitChecks(), 1);
    close();

    server.on("GET", QStringLiteral("/api/get/canviewvideo"), FakeReply::json({{"status", 403}}, 403));
    // Pushed by hand and not through `open`, which looks into the screen while it waits; this one
    // may be deleted as soon as the refusal arrives.
    auto* refused = new RecordedVideoPlayer(courseVideo());
    const QPointer<RecordedVideoPlayer> alive(refused);
    (void)navigator().push(tk::pageRoute(refused));
    EXPECT_TRUE(shows(QStringLiteral("You have viewed the video too many times")));
    EXPECT_TRUE(ts::waitFor([&] { return alive.isNull(); }));
}

// An empty or refused link shows the player's error in the picture, the rest
// of the page usable; a PDF left open without a course record shows the viewer
// with an empty title, and its back arrow closes it.
TEST_F(RecordedVideoPlayerTest, BadInputShowsTheErrorInThePictureAndAnOrphanPdfHasAnEmptyTitle)
{
    // Just the video's own link is cleared. The quality links stay, and they are not used in its
    // place.
    Properties properties = bareVideo();
    properties.video.url.clear();
    RecordedVideoPlayer* screen = open(properties);
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<QLabel*>(QStringLiteral("recordedVideoError")); }));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("recordedVideoError"))->text(),
              QStringLiteral("loading failed"));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Lecture 1")));

    const std::map<ScreenId, ScreenFactories::Factory> registered = ScreenFactories::shared().factories();
    MyPDFViewerProperties viewer;
    ScreenFactories::shared().add(ScreenId::MyPDFViewer, [&](const ScreenRequest& spec) {
        viewer = MyPDFViewerProperties::of(spec);
        return new QLabel(QStringLiteral("MyPDFViewer"));
    });
    // Sent straight to the bloc the screen provides, as a bare video has no chip to click. The
    // link goes in enciphered and must reach the viewer in plain form.
    tk::read<PdfOnPlayerBloc>(screen).add(OpenPdfEvent{.pdfLink = samples::enciphered("https://cdn.example/n.pdf")});
    ASSERT_TRUE(ts::waitFor([&] { return screen->findChild<QWidget*>(QStringLiteral("recordedPdfPanel")); }));
    // Only once the panel exists has the factory been called, so putting the old ones back earlier
    // would bring up the usual viewer and leave `viewer` unfilled.
    ScreenFactories::shared().restore(registered);
    // Grouping "Others", empty title and id, the deciphered link, save options hidden, no app bar.
    EXPECT_EQ(viewer.courseWiseDownloadData, CourseWiseDownloadData::others());
    EXPECT_EQ(viewer.title, QString());
    EXPECT_EQ(viewer.id, QString());
    EXPECT_EQ(viewer.link, QStringLiteral("https://cdn.example/n.pdf"));
    EXPECT_TRUE(viewer.forceHideSaveOptions);
    EXPECT_FALSE(viewer.showAppbar);
    QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("recordedPdfBack")), Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor([&] { return screen->findChild<QWidget*>(QStringLiteral("recordedInformationPanel")); }));
}

// A lecture with two PDFs asks which one by the sheet; the chosen one opens
// below the video.
TEST_F(RecordedVideoPlayerTest, TwoPdfsAreChosenOnTheSheet)
{
    ConfigurationModel on;
    on.courseRemoteConfig.OPEN_PDF_BELOW_VIDEO = QStringLiteral("1");
    cache(on);
    Properties properties = courseVideo();
    properties.videoData->pdfLink = samples::enciphered("https://cdn.example/notes.pdf");
    properties.videoData->pdfLink2 = samples::enciphered("https://cdn.example/summary.pdf");
    RecordedVideoPlayer* screen = open(properties);

    const std::map<ScreenId, ScreenFactories::Factory> registered = ScreenFactories::shared().factories();
    QString shownLink;
    ScreenFactories::shared().add(ScreenId::MyPDFViewer, [&](const ScreenRequest& spec) {
        shownLink = MyPDFViewerProperties::of(spec).link;
        return new QLabel(QStringLiteral("MyPDFViewer"));
    });
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View PDF")));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<PdfOptionBottomSheet*>(); }));
    auto* second = window()->findChild<PdfOptionBottomSheet*>()->findChild<QWidget*>(QStringLiteral("secondPdf"));
    ASSERT_TRUE(second);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor([&] { return screen->findChild<QWidget*>(QStringLiteral("recordedPdfPanel")); }));
    ScreenFactories::shared().restore(registered);
    // Holds the summary's link in plain form, which shows both that the second PDF was taken and
    // that it was deciphered on the way.
    EXPECT_EQ(shownLink, QStringLiteral("https://cdn.example/summary.pdf"));
    EXPECT_TRUE(ts::waitFor([&] { return !window()->findChild<PdfOptionBottomSheet*>(); }));
}

} // namespace
