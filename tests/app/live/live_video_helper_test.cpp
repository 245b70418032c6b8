// The live-class flow on a loopback API: which requests a tap sends (the
// details with the challenge token, the watch attempt), and what it opens
// with which model and navigation, or says, for every access case, status,
// branch and entry road.

#include "app/helpers/live_video_helper.h"
#include "app/helpers/preview_manager.h"
#include "app/storage/local_repo.h"
#include "tests/app/live/live_flow_samples.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/async/detach.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using live_flow_samples::enciphered;
using live_flow_samples::kStream;
using live_flow_samples::liveDetails;
using live_flow_samples::tappedClass;
using LiveVideoHelper::Road;
using ts::FakeReply;

const QString kDetails = QStringLiteral("/api/get/fetchVideoDetailsById");
const QString kAttempt = QStringLiteral("/api/post/watch_videov2");
struct Opened {
    ScreenRequest screen;
    MoveToOptions navigation;
};

// What one run showed and opened.
struct Outcome {
    QList<Opened> opened;
    QList<VideoQualitiesPopup::Properties> sheets;
    QList<QList<LiveVideoHelper::PlayerChoice>> pickers;
    QList<QStringList> meetings;
    QStringList messages;
    // The error the run ended with; empty when it completed.
    QString error;
    int detailsRequests = 0;
    int attemptRequests = 0;
    // Whether the run left the navigator as it found it (its loader closed).
    bool routesRestored = false;

    [[nodiscard]] bool openedNothing() const
    {
        return opened.isEmpty() && sheets.isEmpty() && pickers.isEmpty() && meetings.isEmpty();
    }
    [[nodiscard]] LiveVideoPlayerModel model() const
    {
        return opened.isEmpty() ? LiveVideoPlayerModel{}
                                : opened.front().screen.arguments.value(0).value<LiveVideoPlayerModel>();
    }
};

class LiveFlowTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        server.on("POST", kAttempt, FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
    }

    // Runs the flow for `clicked` whose details the server gives (`serve`
    // may then change what it answers), and waits for what it ends in.
    Outcome run(const tk::Json& details, CourseLiveData clicked = tappedClass(), Road road = {}, bool folderWise = true,
                const std::function<void()>& serve = {})
    {
        server.clearRequests();
        server.on("GET", kDetails, FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", details}}));
        if (serve)
            serve();
        Outcome outcome;
        LiveVideoHelper::Ui ui;
        ui.challenge = [](const QWidget*) { return std::make_shared<live_flow_samples::InstantChallenge>(); };
        ui.qualitySheet = [&outcome](const QWidget*, const VideoQualitiesPopup::Properties& sheet) {
            outcome.sheets.append(sheet);
        };
        ui.playerPicker = [&outcome](const QWidget*, const QList<LiveVideoHelper::PlayerChoice>& choices) {
            outcome.pickers.append(choices);
        };
        ui.openMeetingApp = [&outcome](const QWidget*, const QString& id, const QString& password) {
            outcome.meetings.append(QStringList{id, password});
        };
        ui.open = [&outcome](const QWidget*, const ScreenRequest& screen, MoveToOptions navigation) {
            outcome.opened.append({screen, navigation});
        };
        ui.message = [&outcome](const QWidget*, const QString& text) { outcome.messages.append(text); };
        QWidget* page = showPage({new QWidget});
        const std::size_t routes = navigator().routes().size();
        bool done = false;
        tk::detach([](QWidget* page, CourseLiveData clicked, bool folderWise, Road road, LiveVideoHelper::Ui ui,
                      Outcome* outcome, bool* done) -> QCoro::Task<> {
            try {
                co_await LiveVideoHelper::videoClick(page, std::move(clicked), folderWise, road, std::move(ui));
            } catch (const std::exception& error) {
                outcome->error = QString::fromUtf8(error.what());
            }
            *done = true;
        }(page, std::move(clicked), folderWise, road, std::move(ui), &outcome, &done));
        EXPECT_TRUE(ts::waitFor([&] { return done; })) << "the run did not end";
        settle();
        outcome.routesRestored = navigator().routes().size() == routes;
        outcome.detailsRequests = int(server.requestsTo(kDetails).size());
        outcome.attemptRequests = int(server.requestsTo(kAttempt).size());
        return outcome;
    }

    static void configure(const std::function<void(ConfigurationModel&)>& change)
    {
        ConfigurationModel configuration;
        change(configuration);
        (void)LocalRepo().setConfiguration(configuration);
        // The store's reader answers from the flavor's copy first.
        FlavorConfig::instance().remoteAppConfig = configuration;
    }
};

const QString kPurchase = QStringLiteral("Purchase the course to view this content");
const QString kTryAgain = QStringLiteral("Please try again later.");
const QString kNotActive = QStringLiteral("The live session has ended or is not active.");
const QString kUnexpected = QStringLiteral("Encountered unexpected error");

TEST_F(LiveFlowTest, TheDetailsCarryTheTokenAndTheWatchAttemptItsFields)
{
    CourseLiveData clicked = tappedClass();
    clicked.ytFlag = 0;
    const Outcome outcome = run(liveDetails(), clicked, {}, false);
    ASSERT_EQ(outcome.opened.size(), 1);
    EXPECT_TRUE(outcome.routesRestored) << "the loader was left open";

    const ts::RecordedRequest request = server.requestsTo(kDetails).front();
    EXPECT_EQ(request.header("X-Recaptcha-Token"), "challenge-7");
    for (const auto& [name, value] : {std::pair{u"course_id", "9201"}, std::pair{u"video_id", "9531"},
                                      std::pair{u"ytflag", "0"}, std::pair{u"folder_wise_course", "0"}})
        EXPECT_EQ(request.queryValue(name), QString::fromLatin1(value));
    const ts::RecordedRequest attempt = server.requestsTo(kAttempt).front();
    for (const auto& [name, value] : {std::pair{"course_id", "9201"}, std::pair{"live_course_id", "9531"},
                                      std::pair{"ytFlag", "0"}, std::pair{"folder_wise_course", "0"}})
        EXPECT_EQ(field(attempt, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    EXPECT_EQ(field(attempt, QStringLiteral("user_id")), LocalRepo().getUserId());
}

TEST_F(LiveFlowTest, AccessIsTestedOnTheTappedClassOrWhenItHasNoPurchaseStateOnTheDetails)
{
    // The allowance of class 9531 is used up.
    PreviewManager::instance().updateConsumedTime(QStringLiteral("9531"), QStringLiteral("9201"), 600);
    const auto clicked = [](tk::Json isPurchased, tk::Json freeFlag) {
        CourseLiveData live = tappedClass();
        live.isPurchased = std::move(isPurchased);
        live.freeFlag = std::move(freeFlag);
        return live;
    };
    struct Case {
        const char* name;
        CourseLiveData clicked;
        std::function<void(tk::Json&)> details;
        bool opens;
        int detailsRequests;
    };
    const Case cases[] = {
        {"bought, also with an allowance used up", clicked("1", "2"), [](tk::Json& d) { d["free_flag"] = "2"; }, true,
         1},
        {"free", clicked("0", "1"), [](tk::Json&) {}, true, 1},
        {"a preview whose allowance is used up", clicked("0", "2"), [](tk::Json&) {}, false, 0},
        {"paid", clicked("0", "0"), [](tk::Json&) {}, false, 0},
        {"a chat's record, bought by the details", clicked(false, nullptr), [](tk::Json&) {}, true, 1},
        {"a chat's record, paid by the details", clicked(false, nullptr), [](tk::Json& d) { d["is_purchased"] = "0"; },
         false, 1},
        {"no purchase state, free by the details", clicked(nullptr, nullptr),
         [](tk::Json& d) {
             d["is_purchased"] = "0";
             d["free_flag"] = "1";
         },
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk::Json details = liveDetails();
        c.details(details);
        const Outcome outcome = run(details, c.clicked);
        EXPECT_EQ(outcome.detailsRequests, c.detailsRequests);
        EXPECT_EQ(outcome.attemptRequests, c.opens ? 1 : 0) << "a refused class reports no attempt";
        if (c.opens) {
            ASSERT_EQ(outcome.opened.size(), 1);
            EXPECT_FALSE(outcome.model().enablePreview) << "bought or free is no preview";
            EXPECT_TRUE(outcome.error.isEmpty());
        } else {
            EXPECT_TRUE(outcome.openedNothing());
            EXPECT_EQ(outcome.messages, QStringList{kPurchase});
            EXPECT_EQ(outcome.error, kUnexpected);
            EXPECT_TRUE(outcome.routesRestored);
        }
    }

    // A preview with time left plays as a preview.
    PreviewManager::instance().updateConsumedTime(QStringLiteral("9531"), QStringLiteral("9201"), 30);
    tk::Json details = liveDetails();
    details["free_flag"] = "2";
    details["is_purchased"] = "0";
    const Outcome preview = run(details, clicked("0", "2"));
    ASSERT_EQ(preview.opened.size(), 1);
    EXPECT_TRUE(preview.model().enablePreview);
}

TEST_F(LiveFlowTest, FailedRequestsAMissingIdAndALinkThatDoesNotDecipherOpenNothing)
{
    struct Case {
        const char* name;
        std::function<void()> serve;
        std::function<void(CourseLiveData&, tk::Json&)> change;
        int detailsRequests;
    };
    const Case cases[] = {
        {"details refused",
         [this] {
             server.on("GET", kDetails, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
         },
         [](CourseLiveData&, tk::Json&) {}, 1},
        {"watch attempt refused",
         [this] {
             server.on("POST", kAttempt, FakeReply::json({{"status", 400}, {"message", "no"}}, 400));
         },
         [](CourseLiveData&, tk::Json&) {}, 1},
        {"details that do not parse",
         [this] {
             server.on("GET", kDetails, FakeReply::json({{"status", 200}, {"data", {{"id", "9531"}}}}));
         },
         [](CourseLiveData&, tk::Json&) {}, 1},
        {"no id", [] {}, [](CourseLiveData& c, tk::Json&) { c.id = nullptr; }, 0},
        {"no course id", [] {}, [](CourseLiveData& c, tk::Json&) { c.courseId = nullptr; }, 0},
        {"a link that does not decipher", [] {}, [](CourseLiveData&, tk::Json& d) { d["file_link"] = "plain-text"; },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourseLiveData clicked = tappedClass();
        tk::Json details = liveDetails();
        c.change(clicked, details);
        const Outcome outcome = run(details, clicked, {}, true, c.serve);
        EXPECT_TRUE(outcome.opened.isEmpty());
        EXPECT_EQ(outcome.messages, QStringList{kTryAgain});
        EXPECT_EQ(outcome.error, kUnexpected);
        EXPECT_TRUE(outcome.routesRestored) << "the loader was left open";
        EXPECT_EQ(outcome.detailsRequests, c.detailsRequests);
    }
}

TEST_F(LiveFlowTest, TheStatusStopsTheRunWithAndWithoutTheNotificationHistory)
{
    struct Case {
        const char* status;
        Road road;
        QStringList messages;
        bool opens;
    };
    const Road history{.fromNotificationHistory = true};
    const Case cases[] = {
        {"0", {}, {QStringLiteral("The video is processing, & will be available soon!")}, false},
        {"2", {}, {kNotActive}, false},
        {"3", history, {kNotActive}, false},
        {"4", history, {kNotActive}, false},
        {"", history, {kNotActive}, false},
        {"4", {}, {}, true},
        {"1", history, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.road.fromNotificationHistory ? " from the history" : ""));
        tk::Json details = liveDetails();
        details["live_status"] = c.status;
        const Outcome outcome = run(details, tappedClass(), c.road);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(outcome.opened.size(), c.opens ? 1 : 0);
        EXPECT_EQ(outcome.error, c.opens ? QString() : kUnexpected);
    }

    // From a push message a refusal goes back to Home instead of failing.
    tk::Json ended = liveDetails();
    ended["live_status"] = "3";
    const Outcome pushed = run(ended, tappedClass(), {.fromPushNotification = true});
    EXPECT_TRUE(pushed.error.isEmpty());
    ASSERT_EQ(pushed.opened.size(), 1);
    EXPECT_EQ(pushed.opened[0].screen.id, ScreenId::Home);
    EXPECT_TRUE(pushed.opened[0].navigation.clearRoute);
}

// Each branch in its order, with the model of its screen; every row is a
// class whose details would also fit the branches after it.
TEST_F(LiveFlowTest, TheBranchesOpenTheirScreenWithItsModel)
{
    const QString zoom = QStringLiteral("https://us02web.Zoom.us/j/8123?pwd=x");
    struct Case {
        const char* name;
        std::function<void(tk::Json&)> details;
        std::function<void(ConfigurationModel&)> configuration;
        std::function<void(const Outcome&)> check;
    };
    const auto none = [](ConfigurationModel&) {};
    const Case cases[] = {
        {"a webinar with a link, always stacked",
         [](tk::Json& d) {
             d["live_type"] = "6";
             d["file_link"] = enciphered(QStringLiteral("https://webinar.example/player?id=5"));
             d["video_player_token"] = "tok";
         },
         none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen,
                       (ScreenRequest{ScreenId::Webinar, {QStringLiteral("https://webinar.example/player?id=5")}}));
             EXPECT_FALSE(o.opened[0].navigation.pushReplacement);
         }},
        {"a webinar without a link: a message and no error",
         [](tk::Json& d) {
             d["live_type"] = "6";
             d["file_link"] = "";
         },
         none,
         [](const Outcome& o) {
             EXPECT_TRUE(o.openedNothing());
             EXPECT_EQ(o.messages, QStringList{kNotActive});
             EXPECT_TRUE(o.error.isEmpty());
         }},
        {"a hosted-player token wins over a Zoom link",
         [&](tk::Json& d) {
             d["file_link"] = enciphered(zoom);
             d["video_player_token"] = "tok-1";
             d["video_player_url"] = "https://hosted.example/p/";
             d["cookie_key"] = "k";
             d["cookie_value"] = "v";
         },
         none,
         [&](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen.id, ScreenId::ZelLivePlayer);
             EXPECT_EQ(o.model(), (LiveVideoPlayerModel{.id = QStringLiteral("9531"),
                                                        .courseId = QStringLiteral("9201"),
                                                        .chatId = zoom,
                                                        .videoId = QStringLiteral("v9531"),
                                                        .url = zoom,
                                                        .title = QStringLiteral("Cell Division"),
                                                        .image = QStringLiteral("https://media.example/9531.jpg"),
                                                        .liveRewindEnable = QString(),
                                                        .recordingSchedule = QStringLiteral("class_9531"),
                                                        .chatStatus = QStringLiteral("1"),
                                                        .hostedPlayerUrl = QStringLiteral("https://hosted.example/p/"),
                                                        .hostedPlayerToken = QStringLiteral("tok-1"),
                                                        .hostedCookieValue = QStringLiteral("v"),
                                                        .hostedCookieKey = QStringLiteral("k")}));
         }},
        {"a Zoom link: the in-app meeting page, deciphered, when the meeting app is not switched on",
         [&](tk::Json& d) {
             d["file_link"] = enciphered(zoom);
             d["meeting_id"] = enciphered(QStringLiteral("8123"));
             d["meeting_password"] = enciphered(QStringLiteral("a&b c"));
         },
         none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen,
                       (ScreenRequest{ScreenId::ZoomWebViewScreen, {QStringLiteral("8123"), QStringLiteral("a&b c")}}));
         }},
        {"a Zoom link: the meeting app, given the fields as sent",
         [&](tk::Json& d) {
             d["file_link"] = enciphered(zoom);
             d["meeting_id"] = "id-enciphered";
             d["meeting_password"] = "password-enciphered";
         },
         [](ConfigurationModel& c) { c.courseRemoteConfig.EXTERNAL_ZOOM_MEETING_ENABLED = QStringLiteral("1"); },
         [](const Outcome& o) {
             EXPECT_TRUE(o.opened.isEmpty());
             const QList<QStringList> handedOver{
                 QStringList{QStringLiteral("id-enciphered"), QStringLiteral("password-enciphered")}};
             EXPECT_EQ(o.meetings, handedOver);
         }},
        {"a Google Meet link in the in-app page, also on YouTube",
         [](tk::Json& d) {
             d["file_link"] = enciphered(QStringLiteral("https://MEET.google.com/abc"));
             d["ytFlag"] = "1";
         },
         none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen, (ScreenRequest{ScreenId::MyWebView,
                                                          {QStringLiteral("https://MEET.google.com/abc"), true, 0.0}}));
         }},
        {"the interactive player is only named", [](tk::Json& d) { d["live_type"] = "2"; }, none,
         [](const Outcome& o) {
             EXPECT_TRUE(o.openedNothing());
             EXPECT_EQ(o.messages, QStringList{QStringLiteral("Live Interactive Player")});
         }},
        {"a Vimeo page",
         [](tk::Json& d) {
             d["ytFlag"] = 2;
             d["file_link"] = enciphered(QStringLiteral("https://player.vimeo.com/video/7"));
         },
         none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen.id, ScreenId::MyWebView);
         }},
        {"Vimeo's domain is compared as written",
         [](tk::Json& d) {
             d["ytFlag"] = "2";
             d["file_link"] = enciphered(QStringLiteral("https://player.VIMEO.com/video/7"));
         },
         none, [](const Outcome& o) { EXPECT_TRUE(o.openedNothing() && o.messages.isEmpty() && o.error.isEmpty()); }},
        {"an unknown stream kind opens nothing", [](tk::Json& d) { d["ytFlag"] = "3"; }, none,
         [](const Outcome& o) { EXPECT_TRUE(o.openedNothing() && o.messages.isEmpty() && o.error.isEmpty()); }},
        {"stream links: the sheet, even for a time-shift link",
         [](tk::Json& d) {
             d["file_link"] = enciphered(QStringLiteral("https://media.example/timeshift/1.m3u8"));
             d["livestream_links"] = {{{"quality", "720p"}, {"path", enciphered(kStream)}}};
             d["live_rewind_enable"] = "1";
         },
         [](ConfigurationModel& c) { c.courseRemoteConfig.LIVE_REWIND_IOS = QStringLiteral("1"); },
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             const VideoQualitiesPopup::Properties& sheet = o.sheets[0];
             EXPECT_EQ(sheet.liveStreamLinks->size(), 1);
             EXPECT_TRUE(sheet.folderWiseCourse);
             EXPECT_FALSE(sheet.replaceRoute);
             EXPECT_EQ(VideoQualitiesPopup::modeOf(sheet), VideoQualitiesPopup::Mode::live);
             EXPECT_EQ(sheet.liveVideoPlayerModel,
                       (LiveVideoPlayerModel{.id = QStringLiteral("9531"),
                                             .courseId = QStringLiteral("9201"),
                                             .ytFlag = QStringLiteral("0"),
                                             .chatId = QStringLiteral("class_9531"),
                                             .videoId = QStringLiteral("v9531"),
                                             .url = QString(),
                                             .title = QStringLiteral("Cell Division"),
                                             .image = QStringLiteral("https://media.example/9531.jpg"),
                                             .liveRewindEnable = QStringLiteral("1"),
                                             .recordingSchedule = QStringLiteral("class_9531"),
                                             .chatStatus = QStringLiteral("1")}));
         }},
        {"a time-shift link with the switch on: the time-shift player",
         [](tk::Json& d) {
             d["file_link"] = enciphered(QStringLiteral(" https://media.example/TimeShift/1.m3u8"));
             d["live_rewind_enable"] = "1";
         },
         [](ConfigurationModel& c) { c.courseRemoteConfig.LIVE_REWIND_IOS = QStringLiteral("1"); },
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen.id, ScreenId::NewLivePlayer);
             EXPECT_EQ(o.model(),
                       (LiveVideoPlayerModel{.id = QStringLiteral("9531"),
                                             .courseId = QStringLiteral("9201"),
                                             .videoId = QStringLiteral("9531"),
                                             .url = QStringLiteral(" https://media.example/TimeShift/1.m3u8"),
                                             .title = QStringLiteral("Cell Division"),
                                             .liveRewindEnable = QStringLiteral("1"),
                                             .recordingSchedule = QStringLiteral("class_9531"),
                                             .chatStatus = QStringLiteral("1")}));
         }},
        {"a time-shift link with the switch off: the rewind player",
         [](tk::Json& d) {
             d["file_link"] = enciphered(QStringLiteral("https://media.example/timeshift/1.m3u8"));
             d["live_rewind_enable"] = "1";
         },
         none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen.id, ScreenId::LiveRewindVideoPlayerScreen);
             EXPECT_EQ(o.model(), (LiveVideoPlayerModel{.id = QStringLiteral("9531"),
                                                        .courseId = QStringLiteral("9201"),
                                                        .url = QStringLiteral("https://media.example/timeshift/1.m3u8"),
                                                        .title = QStringLiteral("Cell Division"),
                                                        .liveRewindEnable = QStringLiteral("1"),
                                                        .recordingSchedule = QStringLiteral("class_9531"),
                                                        .chatStatus = QStringLiteral("1")}));
         }},
        {"the standard player", [](tk::Json&) {}, none,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].screen.id, ScreenId::LiveVideoPlayerScreen);
             EXPECT_EQ(o.model().url, kStream);
             EXPECT_EQ(o.model().courseId, QStringLiteral("9201"));
             EXPECT_FALSE(o.opened[0].navigation.pushReplacement);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.configuration);
        tk::Json details = liveDetails();
        c.details(details);
        c.check(run(details));
    }
}

TEST_F(LiveFlowTest, TheYouTubePickerOffersTheRecordingOnlyWithUsableDownloadLinks)
{
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
    tk::Json details = liveDetails();
    details["ytFlag"] = "1";
    details["file_link"] = enciphered(watch);
    details["download_link"] = enciphered(QStringLiteral("https://media.example/rec.mp4"));
    details["download_link2"] = enciphered(QStringLiteral("https://media.example/rec2.mp4"));
    details["free_flag"] = "2";
    details["is_purchased"] = "0";
    CourseLiveData clicked = tappedClass();
    clicked.ytFlag = "1";
    const Outcome outcome = run(details, clicked, {.fromNotificationHistory = true});
    ASSERT_EQ(outcome.pickers.size(), 1);
    const QList<LiveVideoHelper::PlayerChoice>& choices = outcome.pickers[0];
    ASSERT_EQ(choices.size(), 3);
    const LiveVideoPlayerModel youtube{.id = QStringLiteral("9531"),
                                       .courseId = QStringLiteral("9201"),
                                       .ytFlag = QStringLiteral("1"),
                                       .chatId = watch,
                                       .videoId = QStringLiteral("v9531"),
                                       .url = watch,
                                       .title = QStringLiteral("Cell Division"),
                                       .image = QStringLiteral("https://media.example/9531.jpg"),
                                       .liveRewindEnable = QString(),
                                       .recordingSchedule = QString(),
                                       .chatStatus = QStringLiteral("1"),
                                       .enablePreview = true};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(choices[i].label, QStringLiteral("Player %1").arg(i + 1));
        EXPECT_EQ(choices[i].screen, (ScreenRequest{ScreenId::LiveYoutubePlayer, {QVariant::fromValue(youtube)}}));
        EXPECT_TRUE(choices[i].navigation.pushReplacement) << "from the history every entry replaces";
    }
    EXPECT_EQ(choices[2].label, QStringLiteral("Player 3"));
    EXPECT_EQ(choices[2].screen.id, ScreenId::RecordedVideoPlayer);
    const auto recording = choices[2].screen.arguments.value(0).value<VideoPlayerModel>();
    EXPECT_EQ(recording.url, QStringLiteral("https://media.example/rec.mp4"));
    EXPECT_EQ(recording.chatId, QStringLiteral("class_9531"));
    EXPECT_TRUE(choices[2].screen.arguments.value(1).toBool()) << "the folder flag";
    EXPECT_FALSE(choices[2].screen.arguments.value(5).isValid()) << "no course record";

    for (const char* unusable : {"0", "'", ""}) {
        details["download_link2"] = unusable;
        const Outcome without = run(details, clicked);
        ASSERT_EQ(without.pickers.size(), 1);
        EXPECT_EQ(without.pickers[0].size(), 2) << unusable;
    }
}

TEST_F(LiveFlowTest, TheEntryRoadDecidesWhetherTheScreenReplacesTheCurrentOne)
{
    struct Case {
        const char* name;
        Road road;
        bool replaces;
    };
    const Case cases[] = {
        {"a card", {}, false},
        {"the notification history", {.fromNotificationHistory = true}, true},
        {"a push message", {.fromPushNotification = true}, true},
    };
    tk::Json withLinks = liveDetails();
    withLinks["livestream_links"] = {{{"quality", "720p"}, {"path", enciphered(kStream)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome player = run(liveDetails(), tappedClass(), c.road);
        ASSERT_EQ(player.opened.size(), 1);
        EXPECT_EQ(player.opened[0].navigation.pushReplacement, c.replaces);
        EXPECT_FALSE(player.opened[0].navigation.clearRoute);
        const Outcome sheet = run(withLinks, tappedClass(), c.road);
        ASSERT_EQ(sheet.sheets.size(), 1);
        EXPECT_EQ(sheet.sheets[0].replaceRoute, c.replaces);
    }
}

} // namespace
