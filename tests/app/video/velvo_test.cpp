// The native player screen and its layout, offscreen, with a stand-in for
// Lindmar's native view: the view limit asked once, the creation map for each
// configuration, the saved-position seek once the view is there, what the
// close reads, stores and reports (and what it leaves alone), the panel and
// its contents, the floating button's drops and the chapter seeks.

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/screens/players/mac_velvo.h"
#include "app/screens/players/velvo.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/video_timestamp.h"
#include "config/build_settings.h"
#include "tests/app/video/native_view_stand_in.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/time/animation.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using tk::EncodableMap;
using tk::EncodableValue;
using ts::FakeReply;
using VelvoProperties = Velvo::Properties;

constexpr char kStream[] = "https://media.example/hosted/index.m3u8";

// Whether `root` holds the chapter list, which has no meta-object of its own to find it by.
bool holdsChapters(const QWidget* root)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget* widget) { return dynamic_cast<VideoTimestamp*>(widget) != nullptr; });
}

class VelvoTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        tk::setAnimationsEnabled(false);
        servePlayerEndpoints();
        // A screen without a stored configuration stays on its loading indicator, so one is in
        // place before a test begins. It also has the limit switched on, which lets tests count
        // the checks.
        limitsOn();
    }

    void TearDown() override
    {
        tk::setAnimationsEnabled(true);
        VideoPartsTest::TearDown();
    }

    static void cache(const ConfigurationModel& configuration)
    {
        (void)LocalRepo().setConfiguration(configuration);
        FlavorConfig::instance().remoteAppConfig = configuration;
    }
    static void limitsOn()
    {
        ConfigurationModel configuration;
        configuration.enableCheckVideoLimits = true;
        cache(configuration);
    }

    static CourseRecordData courseItem()
    {
        tk::Json item = samples::contentItemJson();
        item["course_id"] = "12";
        item["ytFlag"] = "0";
        return CourseRecordData::fromJson(item);
    }

    // A hosted stream of a course item, as the quality sheet opens it.
    static VelvoProperties hosted()
    {
        return {.video = VideoPlayerModel{.id = QStringLiteral("901"), .url = QString::fromLatin1(kStream)},
                .videoData = courseItem(),
                .courseData = course("1")};
    }

    Velvo* open(VelvoProperties properties)
    {
        // The route takes the screen over; the pointer is good until the screen closes. The layout
        // is not waited for here, because it appears only after the limit has been answered, and
        // without a configuration not at all, so tests wait for it themselves.
        auto* screen = new Velvo(std::move(properties));
        (void)navigator().push(tk::pageRoute(screen));
        settle();
        return screen;
    }

    // The back action, and the screen gone.
    void back(Velvo* screen)
    {
        // Uses the back action and then waits, as the screen may first ask the native view for the
        // position and closes only when that is settled. A failed ASSERT leaves this helper but
        // not the test that called it.
        const QPointer<Velvo> alive(screen);
        navigator().back();
        ASSERT_TRUE(ts::waitFor([&] { return alive.isNull(); })) << "the screen did not close";
    }

    [[nodiscard]] qsizetype limitChecks() const { return server.requestsTo(u"/api/get/canviewvideo").size(); }

    [[nodiscard]] MacVelvo* layout() const { return window()->findChild<MacVelvo*>(); }

    ts::NativeViewStandIn native;
};

// Opening: one limit check, the layout once it answers, and the saved
// position sought once the native view exists, again while it has no player.
TEST_F(VelvoTest, AsksTheLimitOnceAndSeeksToTheSavedPositionOnceTheViewExists)
{
    (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), 42);
    // Used up one per call: an error and then a false both mean that the seek has to be repeated,
    // and the true ends it. So three calls are expected, no fewer and no more.
    native.seekAnswers = {tk::MethodError{"NO_PLAYER", "Player is not initialized", {}}, EncodableValue(false),
                          EncodableValue(true)};
    open(hosted());
    ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; })) << "the layout did not show";
    ASSERT_EQ(native.creations().size(), 1u);
    ASSERT_TRUE(ts::waitFor([&] { return native.callsOf(QStringLiteral("seekToTimestamp")).size() == 1; }));
    // Tried again, at its pace, while the view has no player ready.
    ASSERT_TRUE(ts::waitFor([&] {
        // The retries follow the fake clock, so each look moves it on by one interval; without
        // that the next call would not come due. The count stops at 3 because the third answer is
        // true.
        clock.advance(Velvo::kSeekRetryInterval);
        return native.callsOf(QStringLiteral("seekToTimestamp")).size() == 3;
    }));
    // Time goes on to catch a retry still running after the seek has succeeded.
    clock.advance(10s);
    settle();
    const std::vector<ts::NativeViewStandIn::Call> seeks = native.callsOf(QStringLiteral("seekToTimestamp"));
    EXPECT_EQ(seeks.size(), 3u) << "a seek that finished is not repeated";
    for (const auto& seek : seeks) {
        // The stored whole number 42 is sent as the floating-point 42.0, and the view has to be on
        // show at the time of the call.
        EXPECT_EQ(seek.call.arguments, EncodableValue(EncodableMap{{"timestamp", 42.0}}));
        EXPECT_TRUE(seek.viewShown);
    }
    EXPECT_EQ(limitChecks(), 1);
    window()->resize(900, 700);
    settle();
    EXPECT_EQ(limitChecks(), 1) << "a new layout asks nothing";
    EXPECT_EQ(native.creations().size(), 1u);
}

// No saved position, a position of 0 and a downloaded file send no seek.
TEST_F(VelvoTest, SeeksNothingWithoutASavedPositionOrForADownload)
{
    // Nothing saved and 0 saved both mean the start, so a seek would be idle. The download has 42
    // saved and still gets none, so there it is the file being local that decides.
    const struct {
        const char* name;
        std::optional<qint64> saved;
        bool downloaded;
    } cases[] = {{"none saved", std::nullopt, false}, {"0 saved", 0, false}, {"a download", 42, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        native.calls.clear();
        if (testCase.saved)
            (void)LocalRepo().setVideoWatchTime(QStringLiteral("901"), *testCase.saved);
        else
            (void)LocalRepo().remove(QStringLiteral("901"));
        VelvoProperties properties = hosted();
        if (testCase.downloaded) {
            properties.downloaded = true;
            properties.videoPath = QStringLiteral("/downloads/lecture.mkv");
        }
        Velvo* screen = open(properties);
        ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
        clock.advance(2s);
        settle();
        EXPECT_TRUE(native.callsOf(QStringLiteral("seekToTimestamp")).empty());
        back(screen);
    }
}

// The close reads the position while the native view is still shown, stores
// it rounded toward zero and reports the wall-clock seconds and the position.
TEST_F(VelvoTest, TheCloseReadsThePositionBeforeTheViewGoesThenStoresAndReports)
{
    Velvo* screen = open(hosted());
    ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
    // Set before going back, since the close is what asks for it. One answer feeds two results:
    // 75.25 is stored as 75 and reported as "75.25".
    native.positionAnswer = EncodableValue(75.25);
    // Watch time comes from the clock, with the fraction cut: 125.9 seconds are reported as "125",
    // although the position is only 75.25.
    clock.advance(125900ms);
    back(screen);

    const auto queries = native.callsOf(QStringLiteral("getCurrentPlaybackTime"));
    ASSERT_EQ(queries.size(), 1u);
    // `viewShown` was noted at the moment of the call. By now the view is gone, so asking it here
    // would say nothing about the order.
    EXPECT_TRUE(queries[0].viewShown) << "the position was asked after the view left its window";
    EXPECT_EQ(LocalRepo().getVideoWatchTime(QStringLiteral("901")), 75);
    ASSERT_TRUE(ts::waitFor([&] { return reports().size() == 1; }));
    const ts::RecordedRequest report = reports().front();
    EXPECT_EQ(field(report, QStringLiteral("watch_time")), QStringLiteral("125"));
    EXPECT_EQ(field(report, QStringLiteral("current_position")), QStringLiteral("75.25"));
    EXPECT_EQ(field(report, QStringLiteral("video_id")), QStringLiteral("901"));
    EXPECT_EQ(field(report, QStringLiteral("course_id")), QStringLiteral("12"));
    EXPECT_EQ(field(report, QStringLiteral("folder_wise_course")), QStringLiteral("0"));
}

// What the close leaves alone: an error or no answer from the view stores
// nothing and reports nothing; without a course only the position is kept; a
// download asks nothing at all; a whole position is reported with its ".0".
TEST_F(VelvoTest, TheCloseStoresAndReportsOnlyWhatTheViewAnswered)
{
    using Silence = ts::NativeViewStandIn::Silence;
    // An unset `stored` expects no entry under the id, and a null `reportedPosition` expects no
    // report. `asked` tells the download, where the view is not even queried, from the rows where
    // it was asked and gave nothing usable. In the row without a course the answer 30.5 is still
    // stored, as 30.
    const struct {
        const char* name;
        ts::NativeViewStandIn::Answer answer;
        bool withCourse;
        bool downloaded;
        bool asked;
        std::optional<qint64> stored;
        const char* reportedPosition;
    } cases[] = {
        {"a whole position", EncodableValue(75.0), true, false, true, 75, "75.0"},
        {"the view is gone", tk::MethodError{"DEALLOCATED", "Platform view deallocated", {}}, true, false, true,
         std::nullopt, nullptr},
        {"no player", tk::MethodError{"NO_PLAYER", "Player is not initialized", {}}, true, false, true, std::nullopt,
         nullptr},
        {"no answer at all", Silence{}, true, false, true, std::nullopt, nullptr},
        {"not a number", EncodableValue(QStringLiteral("soon")), true, false, true, std::nullopt, nullptr},
        {"no course", EncodableValue(30.5), false, false, true, 30, nullptr},
        {"a download", EncodableValue(30.0), true, true, false, std::nullopt, nullptr},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Requests, calls and the saved position start empty in each row, so what is found
        // afterwards was left by this close.
        server.clearRequests();
        native.calls.clear();
        (void)LocalRepo().remove(QStringLiteral("901"));
        VelvoProperties properties = hosted();
        // Only the course goes; the content item stays, so the missing report is due to the course
        // alone.
        if (!testCase.withCourse)
            properties.courseData.reset();
        if (testCase.downloaded) {
            properties.downloaded = true;
            properties.videoPath = QStringLiteral("/downloads/lecture.mkv");
        }
        Velvo* screen = open(properties);
        ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
        native.positionAnswer = testCase.answer;
        // `back` is not used here: it waits for the screen to go, and in the silent row that
        // happens only after the clock has been moved.
        const QPointer<Velvo> alive(screen);
        navigator().back();
        // With no answer the close has to hold for a while and then give up, or the screen could
        // not be left at all. Moving the clock by the patience ends the wait without a position.
        if (std::holds_alternative<Silence>(testCase.answer)) {
            settle();
            EXPECT_FALSE(alive.isNull()) << "the close waits a moment for the position";
            clock.advance(Velvo::kPositionPatience);
        }
        ASSERT_TRUE(ts::waitFor([&] { return alive.isNull(); })) << "the screen did not close";
        settle();
        EXPECT_EQ(native.callsOf(QStringLiteral("getCurrentPlaybackTime")).size(), testCase.asked ? 1u : 0u);
        EXPECT_EQ(LocalRepo().getVideoWatchTime(QStringLiteral("901")), testCase.stored);
        if (testCase.reportedPosition) {
            ASSERT_TRUE(ts::waitFor([&] { return reports().size() == 1; }));
            EXPECT_EQ(field(reports().front(), QStringLiteral("current_position")),
                      QString::fromLatin1(testCase.reportedPosition));
        } else {
            EXPECT_TRUE(reports().isEmpty());
        }
    }
}

// The creation map for each configuration and input.
TEST_F(VelvoTest, TheNativeViewIsMadeFromTheConfigurationsRefererAndWatermarkRules)
{
    const QString fallbackReferer = QString::fromUtf8(settings::kDefaultMediaReferer);
    // The whole map is compared, so a key too many fails as well as a missing one, and its values
    // are text throughout, down to the "0" and "1" for the download. The watermark key exists only
    // with the switch on and then holds the user's phone. An unset referer gives the default from
    // the settings, while a configured one is passed on as it is. For a download the file's path
    // takes the place of the stream's link.
    const struct {
        const char* name;
        std::optional<QString> watermarkSwitch;
        std::optional<QString> referer;
        QString phone;
        bool downloaded;
        EncodableMap expected;
    } cases[] = {
        {"watermark off, default referer", std::nullopt, std::nullopt, QStringLiteral("9876543210"), false,
         EncodableMap{{"videoUrl", kStream},
                      {"isDownloaded", "0"},
                      {"title", "Lecture 1"},
                      {"delay", "2.5"},
                      {"referer", fallbackReferer}}},
        {"watermark on, configured referer", QStringLiteral("1"), QStringLiteral("https://lindmar.example/"),
         QStringLiteral("9876543210"), false,
         EncodableMap{{"videoUrl", kStream},
                      {"isDownloaded", "0"},
                      {"title", "Lecture 1"},
                      {"watermark", "9876543210"},
                      {"delay", "2.5"},
                      {"referer", "https://lindmar.example/"}}},
        {"watermark on without a phone, empty referer", QStringLiteral("1"), QString(""), QString(), false,
         EncodableMap{{"videoUrl", kStream},
                      {"isDownloaded", "0"},
                      {"title", "Lecture 1"},
                      {"watermark", ""},
                      {"delay", "2.5"},
                      {"referer", ""}}},
        {"a downloaded file's path wins over the model", std::nullopt, std::nullopt, QString(), true,
         EncodableMap{{"videoUrl", "/downloads/lecture.mkv"},
                      {"isDownloaded", "1"},
                      {"title", "Lecture 1"},
                      {"delay", "2.5"},
                      {"referer", fallbackReferer}}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.WATER_MARK_FOR_VIDEOS = testCase.watermarkSwitch;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = testCase.referer;
        cache(configuration);
        SignInData user;
        user.phone = testCase.phone;
        (void)LocalRepo().setUserData(user);
        VelvoProperties properties = hosted();
        if (testCase.downloaded) {
            properties.downloaded = true;
            properties.videoPath = QStringLiteral("/downloads/lecture.mkv");
        }
        // Creations pile up over the rows, so the new one is recognised by the count going up by
        // one and is then the last in the list.
        const std::size_t before = native.creations().size();
        Velvo* screen = open(properties);
        ASSERT_TRUE(ts::waitFor([&] { return native.creations().size() == before + 1; }));
        EXPECT_EQ(native.creations().back().arguments, EncodableValue(testCase.expected));
        back(screen);
    }
}

// Without a stored configuration only the loading indicator shows and the
// server is not asked; a refused limit closes with the message.
TEST_F(VelvoTest, WaitsForAConfigurationAndClosesWhenTheLimitIsReached)
{
    (void)LocalRepo().remove(local_repo_keys::kConfiguration);
    FlavorConfig::instance().remoteAppConfig.reset();
    Velvo* waiting = open(hosted());
    clock.advance(3s);
    settle();
    EXPECT_EQ(limitChecks(), 0);
    EXPECT_EQ(layout(), nullptr);
    EXPECT_TRUE(native.creations().empty());
    // Going back must also work while the screen still waits and has no view to ask.
    back(waiting);

    limitsOn();
    // The refusal comes with a message of its own, but the text checked below is the screen's
    // wording and not this "Limit reached".
    server.on("GET", QStringLiteral("/api/get/canviewvideo"),
              FakeReply::json({{"status", 400}, {"message", "Limit reached"}, {"data", tk::Json::object()}}));
    // Closed as soon as the server answers: held before it is shown.
    const QPointer<Velvo> refused(new Velvo(hosted()));
    (void)navigator().push(tk::pageRoute(refused.data()));
    ASSERT_TRUE(ts::waitFor([&] { return refused.isNull(); })) << "the screen stayed open";
    EXPECT_TRUE(shows(QStringLiteral("You have viewed the video too many times")));
    EXPECT_TRUE(native.creations().empty());
    EXPECT_TRUE(reports().isEmpty());
}

// The panel: the button opens it, the player narrows to two thirds at 16:9
// and the native view stays the same; closing gives the width back.
TEST_F(VelvoTest, ThePanelNarrowsThePlayerAndKeepsTheNativeView)
{
    window()->resize(1200, 800);
    open(hosted());
    ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
    MacVelvo* macVelvo = layout();
    auto* button = macVelvo->findChild<QToolButton*>(QStringLiteral("macVelvoPanelButton"));
    auto* box = macVelvo->findChild<QWidget*>(QStringLiteral("macVelvoVideoBox"));
    ASSERT_TRUE(button && box);
    // Kept to compare addresses later: opening and closing the panel may only resize the native
    // view, not replace it with another.
    const QPointer<QWidget> view = native.creations().back().widget;
    settle();
    // In a layout 1200 wide the picture is 1200 by 675; with the panel open it is 800 by 450. The
    // margin of 2 allows for whole-pixel rounding.
    const int fullWidth = box->width();
    EXPECT_NEAR(box->height(), fullWidth * 9 / 16, 2);
    EXPECT_EQ(button->pos(), MacVelvo::kInitialButtonPosition);

    button->click();
    settle();
    ASSERT_TRUE(macVelvo->isPanelOpen());
    EXPECT_NEAR(box->width(), macVelvo->width() * 2 / 3, 2);
    EXPECT_NEAR(box->height(), box->width() * 9 / 16, 2);
    EXPECT_TRUE(ts::showsText(macVelvo, QStringLiteral("Lecture 1")));
    EXPECT_TRUE(ts::showsText(macVelvo, QStringLiteral("Time Left : 2 hours 30 minutes")));
    EXPECT_TRUE(holdsChapters(macVelvo)) << "chapters without the comments switch";
    EXPECT_EQ(native.creations().size(), 1u);
    EXPECT_EQ(native.creations().back().widget, view) << "the native view was made again";

    QTest::mouseClick(macVelvo->findChild<QToolButton*>(QStringLiteral("macVelvoPanelClose")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(macVelvo->isPanelOpen());
    EXPECT_EQ(box->width(), fullWidth);
    EXPECT_EQ(native.creations().back().widget, view);
}

// A download shows no time left; without a content item the panel has an
// empty title and neither comments nor chapters.
TEST_F(VelvoTest, ThePanelLeavesOutWhatTheVideoHasNot)
{
    const struct {
        const char* name;
        bool downloaded;
        bool withItem;
    } cases[] = {{"a download", true, false}, {"no content item", false, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        VelvoProperties properties = hosted();
        properties.downloaded = testCase.downloaded;
        if (testCase.downloaded)
            properties.videoPath = QStringLiteral("/downloads/lecture.mkv");
        if (!testCase.withItem) {
            // A video without a content item has no course here either, so the panel has nothing
            // to take a title or chapters from.
            properties.videoData.reset();
            properties.courseData.reset();
        }
        Velvo* screen = open(properties);
        ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
        layout()->togglePanel();
        settle();
        EXPECT_FALSE(layout()->findChild<QWidget*>(QStringLiteral("playerTimeLeft")));
        EXPECT_FALSE(holdsChapters(layout()));
        EXPECT_EQ(layout()->findChild<QLabel*>(QStringLiteral("macVelvoTitle"))->text(), QString());
        back(screen);
    }
}

// Drops of the floating button, reported for the point it was taken at, come
// to rest wholly inside the layout.
TEST_F(VelvoTest, AFloatingButtonDropStaysInsideTheLayout)
{
    window()->resize(1000, 700);
    open(hosted());
    ASSERT_TRUE(ts::waitFor([&] { return layout() != nullptr; }));
    MacVelvo* macVelvo = layout();
    settle();
    // Taken from the layout itself, since drops and limits are measured in its coordinates and it
    // need not be as large as the window.
    const int w = macVelvo->width();
    const int h = macVelvo->height();
    // The button was taken at 10,10, so its corner lands 10 left of and above the drop: 300,200
    // gives 290,190. The result is then held between 0 and the layout's size less the button's. A
    // drop at w + 50 would put the corner at w + 40 and is pulled back to w - kButtonSize; -30
    // would give -40 and becomes 0.
    const struct {
        const char* name;
        QPoint dropAt;
        QPoint expected;
    } cases[] = {
        {"inside", {300, 200}, {290, 190}},
        {"beyond the right edge", {w + 50, 100}, {w - MacVelvo::kButtonSize, 90}},
        {"beyond the bottom edge", {100, h + 80}, {90, h - MacVelvo::kButtonSize}},
        {"above and left of the corner", {-30, -30}, {0, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QMimeData data;
        data.setData(QStringLiteral("application/x-lindmar-floating-button"), "10,10");
        QDragEnterEvent enter(testCase.dropAt, Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(macVelvo, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(testCase.dropAt), Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(macVelvo, &drop);
        EXPECT_EQ(macVelvo->buttonPosition(), testCase.expected);
        // Checks the widget as well as the stored position, as the two could drift apart. mapTo
        // gives its corner in the layout's coordinates whatever lies between them.
        const auto* button = macVelvo->findChild<QToolButton*>(QStringLiteral("macVelvoPanelButton"));
        EXPECT_EQ(button->mapTo(macVelvo, QPoint()), testCase.expected);
    }
    // Something else dropped moves nothing.
    QMimeData text;
    // Lacks the button's format. The button is still at 0,0 from the last row of the table, so
    // reordering the rows would change what is expected here.
    text.setText(QStringLiteral("hello"));
    QDropEvent other(QPointF(500, 300), Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(macVelvo, &other);
    EXPECT_EQ(macVelvo->buttonPosition(), QPoint(0, 0));
}

// A chapter seeks the native view to its start, read as a decimal number.
TEST_F(VelvoTest, AChapterSeeksTheNativeViewToItsStart)
{
    // Text that is no number counts as 0, so such a chapter starts the video from the beginning.
    const struct {
        const char* fromTime;
        double expected;
    } cases[] = {{"12.5", 12.5}, {"90", 90.0}, {"later", 0.0}, {"", 0.0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.fromTime);
        native.calls.clear();
        const VideoTimestampModel chapter{.fromTime = QString::fromLatin1(testCase.fromTime)};
        EXPECT_EQ(MacVelvo::chapterStart(chapter), testCase.expected);
        MacVelvo::seekToChapter(chapter);
        ASSERT_TRUE(ts::waitFor([&] { return native.callsOf(QStringLiteral("seekToTimestamp")).size() == 1; }));
        EXPECT_EQ(native.calls.back().call.arguments, EncodableValue(EncodableMap{{"timestamp", testCase.expected}}));
    }
}

} // namespace
