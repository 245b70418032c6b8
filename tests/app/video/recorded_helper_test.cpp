// The recorded-video flow on a loopback API: what it asks the server (the
// details with the challenge token, the watch attempt, the stream links and
// the media qualities) and what it opens, with which inputs, or says.

#include "app/api/challenge_token_source.h"
#include "app/helpers/recorded_helper.h"
#include "app/helpers/security.h"
#include "app/screens/players/recorded_video_player.h"
#include "app/storage/local_repo.h"
#include "platform/player/video_player_host.h"
#include "tests/app/video/video_parts_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/text/dart_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using RecordedHelper::LinkRule;
using ts::FakeReply;

// Each path serves both to register the canned reply and to look up the recorded requests
// afterwards, so a test that counts requests is sure to ask about the route the reply was set on.
const QString kDetails = QStringLiteral("/api/get/fetchVideoDetailsById");
const QString kAttempt = QStringLiteral("/api/post/watch_videov2");
const QString kStreams = QStringLiteral("/api/get/get_mpd_drm_links");
const QString kQualities = QStringLiteral("/api/get/getHlsQualtiesFromMediaId");

// Gives a fixed token without asking anyone. The coroutine awaits nothing, so the flow is not held
// up, and the same text is looked for in the header of the details request.
class FakeChallenge final : public ChallengeTokenSource {
public:
    QCoro::Task<std::optional<QString>> getReCaptchaValue() override { co_return QStringLiteral("challenge-42"); }
};

// Produces a field as the server would send it. The checks compare against the plain address, so
// they pass only if the flow has deciphered the value on its way to the player.
std::string enciphered(const char* plain)
{
    return Security::encryptField(QString::fromUtf8(plain)).toStdString();
}

// Builds one entry of download_links. Only the path is enciphered; the quality label stays
// readable, and bitrate and file_size are fillers that no check looks at.
tk::Json downloadLink(const char* quality, const char* path)
{
    return {{"quality", quality}, {"path", enciphered(path)}, {"bitrate", "1"}, {"file_size", 1}};
}

// The details of a plain item: nothing set but what the flow needs.
tk::Json plainDetails()
{
    // Starts from the shared sample and overrides the fields that steer the flow. With an empty
    // download_links and an empty file_link there is nothing to play, so a case that adds nothing
    // ends in "Url is empty", and whatever a case adds is what decides its outcome.
    tk::Json details = samples::contentItemJson();
    details["id"] = "901";
    details["course_id"] = "12";
    details["live_status"] = "1";
    details["download_links"] = tk::Json::array();
    details["file_link"] = "";
    return details;
}

// What one run showed and opened.
struct Outcome {
    // Screens, sheets and messages are recorded in the order the flow asks for them. Lists are
    // used rather than single values so that a second screen or a repeated message shows up as a
    // wrong size.
    QList<ScreenRequest> opened;
    QList<VideoQualitiesPopup::Properties> sheets;
    QStringList messages;
    int framingQuestions = 0;
    // Whether the run left the navigator as it found it (its loading dialogs closed).
    bool routesRestored = false;
    // Framing questions do not count as an end. A run whose question was dismissed therefore has
    // framingQuestions at 1 and ended() still false.
    [[nodiscard]] bool ended() const { return !opened.isEmpty() || !sheets.isEmpty() || !messages.isEmpty(); }
};

// Fixture for whole runs of the flow. SetUp gives good replies for everything but the details,
// run() adds those and replaces the dialogs and screens with recorders, and a test changes the two
// answer fields or the configuration before calling run().
class RecordedFlowTest : public VideoPartsTest {
protected:
    void SetUp() override
    {
        VideoPartsTest::SetUp();
        server.on("POST", kAttempt, FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
        // The stream paths are enciphered like the download links but end in .mpd under another
        // directory. Both lists can hold two entries, so it is the address, not the count, that
        // shows which list a sheet was filled from.
        server.on(
            "GET", kStreams,
            FakeReply::json({{"status", 200},
                             {"message", "ok"},
                             {"data",
                              {{{"quality", "720p"}, {"path", enciphered("https://media.example/drm/720.mpd")}},
                               {{"quality", "360p"}, {"path", enciphered("https://media.example/drm/360.mpd")}}}}}));
        // The qualities come as playlist text, not as a JSON list. It names two addresses, hi.m3u8
        // and lo.m3u8, hence the two quality links expected when an item has a media id.
        server.on(
            "GET", kQualities,
            FakeReply::json({{"status", 200},
                             {"message", "ok"},
                             {"data", "#EXTM3U\n#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\nhttps://media.example/hi.m3u8\n"
                                      "#EXT-X-STREAM-INF:CLOSED-CAPTIONS=NONE\nhttps://media.example/lo.m3u8\n"}}));
    }

    // Runs the flow for a tapped item whose details the server gives, and
    // waits for what it ends in.
    Outcome run(const tk::Json& details) { return run(details, true, course("1")); }
    // Runs the flow once and returns what it recorded. The tapped item is built from
    // plainDetails() whatever the caller passes, while the changed details go into the server's
    // reply alone. A case can therefore only reach its player if the flow decides by the fetched
    // details and not by the item that was tapped.
    Outcome run(const tk::Json& details, bool folderWise, AllCourseData course)
    {
        // Set anew on every run. Tests that call run() several times rely on the latest reply for
        // this route taking the place of the one before.
        server.on("GET", kDetails, FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", details}}));
        Outcome outcome;
        RecordedHelper::Ui ui;
        ui.challenge = [](const QWidget*) { return std::make_shared<FakeChallenge>(); };
        // The answer is read when the flow asks, not when the hook is set, so it is the fixture's
        // value at that moment that counts.
        ui.showVideoDisclaimer = [this](const QWidget*) -> QCoro::Task<bool> { co_return agreesToDisclaimer; };
        // Counts the question before answering it, so a dismissed one is counted too. An empty
        // optional stands for a dismissal, which is different from the answer false.
        ui.showPlayInPortraitDialog = [this, &outcome](const QWidget*) -> QCoro::Task<std::optional<bool>> {
            ++outcome.framingQuestions;
            co_return framingAnswer;
        };
        // This hook and the next two only record. Nothing they receive is pushed on the navigator,
        // so a difference in the route count after the run comes from routes the flow pushed
        // itself.
        ui.qualitySheet = [&outcome](const QWidget*, const VideoQualitiesPopup::Properties& sheet) {
            outcome.sheets.append(sheet);
        };
        ui.open = [&outcome](const QWidget*, const ScreenRequest& player) { outcome.opened.append(player); };
        ui.message = [&outcome](const QWidget*, const QString& text) { outcome.messages.append(text); };
        QWidget* page = showPage({new QWidget});
        // Taken after the page is shown, so the page belongs to the baseline and a surplus later
        // means something the flow left open.
        const std::size_t routes = navigator().routes().size();
        bool done = false;
        // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps its
        // parameters in its own frame, but captures stay in the lambda object, which here is a
        // temporary gone by the end of the statement; using them after the first suspension would
        // read freed memory. The flag goes in as a pointer so that run's own variable is set and
        // not a copy.
        tk::detach([](QWidget* page, CourseRecordData item, AllCourseData course, bool folderWise,
                      RecordedHelper::Ui ui, bool* done) -> QCoro::Task<> {
            co_await RecordedHelper::onVideoClick(page, std::move(item), std::move(course), folderWise, std::move(ui));
            *done = true;
        }(page, CourseRecordData::fromJson(plainDetails()), std::move(course), folderWise, std::move(ui), &done));
        // Waits for the coroutine to finish rather than for a message or screen, because a run may
        // properly end with neither, as after a dismissed framing question.
        EXPECT_TRUE(ts::waitFor([&] { return done; })) << "the run did not end";
        settle();
        outcome.routesRestored = navigator().routes().size() == routes;
        return outcome;
    }

    // Writes the configuration both to local storage and to the in-memory instance, so the two
    // agree whichever one is read. It starts from a default model each time, so settings from an
    // earlier call are dropped, not added to.
    static void configure(const std::function<void(ConfigurationModel&)>& change)
    {
        ConfigurationModel configuration;
        change(configuration);
        (void)LocalRepo().setConfiguration(configuration);
        FlavorConfig::instance().remoteAppConfig = configuration;
    }

    // The defaults let a run go through to its player: the disclaimer is accepted and the framing
    // question, if asked, is answered with false. Tests of the other answers must set these before
    // run().
    bool agreesToDisclaimer = true;
    std::optional<bool> framingAnswer = false;
};

template<typename T>
T argument(const ScreenRequest& request, int index)
{
    // An index past the end gives an invalid variant, and that converts to a default T. A missing
    // argument thus fails the comparison that follows, with an empty address or list, instead of
    // crashing the test.
    return request.arguments.value(index).value<T>();
}

TEST_F(RecordedFlowTest, TheDetailsCarryTheTokenAndTheWatchAttemptIsReportedBeforeTheTranscodingCheck)
{
    tk::Json details = plainDetails();
    // The one change from the plain item. It ends the run with the transcoding message, yet the
    // watch attempt is still looked up below, which shows that it was sent before the flow
    // stopped.
    details["live_status"] = "2";
    const Outcome outcome = run(details);
    EXPECT_EQ(outcome.messages, QStringList{QStringLiteral("TRANSCODING IN PROGRESS")});
    EXPECT_TRUE(outcome.opened.isEmpty() && outcome.sheets.isEmpty());

    const ts::RecordedRequest request = server.requestsTo(kDetails).front();
    EXPECT_EQ(request.header("X-Recaptcha-Token"), "challenge-42");
    // The value 12 is the course_id set in plainDetails(), not the "1" that run() hands to
    // course().
    EXPECT_EQ(request.queryValue(u"course_id"), QStringLiteral("12"));
    EXPECT_EQ(request.queryValue(u"video_id"), QStringLiteral("901"));
    // The key is spelled ytflag here but ytFlag in the watch attempt, and the item's id travels as
    // video_id here but as live_course_id there. The two requests can't share one set of names.
    EXPECT_EQ(request.queryValue(u"ytflag"), QStringLiteral("0"));
    EXPECT_EQ(request.queryValue(u"folder_wise_course"), QStringLiteral("1"));
    EXPECT_FALSE(request.queryValue(u"linked_course_id"));
    const ts::RecordedRequest attempt = server.requestsTo(kAttempt).front();
    // Each pair is named in full because a range-for over a braced list must deduce a single
    // element type, which plain inner braces would not give. All four become pairs of C strings.
    for (const auto& [name, value] : {std::pair{"course_id", "12"}, std::pair{"live_course_id", "901"},
                                      std::pair{"ytFlag", "0"}, std::pair{"folder_wise_course", "1"}})
        EXPECT_EQ(field(attempt, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    EXPECT_EQ(field(attempt, QStringLiteral("user_id")), LocalRepo().getUserId());
}

TEST_F(RecordedFlowTest, ALinkedCourseSendsItsKeysAndACourseLinkedToMinusOneDoesNot)
{
    for (const char* linked : {"-1", "5"}) {
        SCOPED_TRACE(linked);
        // The lookup below takes the first recorded request. Without the clearing, the round for
        // "5" would inspect the request left by "-1" and find no linked course.
        server.clearRequests();
        tk::Json json = samples::courseJson();
        json["linked_course_id"] = linked;
        (void)run(plainDetails(), false, AllCourseData::fromJson(json));
        const ts::RecordedRequest request = server.requestsTo(kDetails).front();
        EXPECT_EQ(request.queryValue(u"folder_wise_course"), QStringLiteral("0"));
        // Compared as a string_view so that the text is matched and not the pointers. For "-1"
        // both keys must be absent altogether, not sent empty; for "5" both must be there.
        EXPECT_EQ(request.queryValue(u"linked_course_id").has_value(), std::string_view(linked) == "5");
        EXPECT_EQ(request.queryValue(u"lc_app_api_url").has_value(), std::string_view(linked) == "5");
    }
}

// Rules A to F: the details, the switches, and the screen opened with its
// inputs or the message.
TEST_F(RecordedFlowTest, TheLinkRulesOpenTheirPlayerOrSheet)
{
    // One row of the table: an edit to the plain details, the quality setting and the check of the
    // outcome. The ASSERT macros inside a check return from that lambda alone, so a failed row
    // doesn't keep the later ones from running.
    struct Case {
        const char* name;
        std::function<void(tk::Json&)> details;
        // True turns SHOW_QUALITY_DROPDOWN_IN_PLAYER to "0", false to "1". With download links,
        // "0" opens the player at once and "1" brings up the sheet.
        bool direct = false;
        std::function<void(const Outcome&)> check;
    };
    const auto twoLinks = tk::Json::array({downloadLink("720p", "https://media.example/720.m3u8"),
                                           downloadLink("180p", "https://media.example/180.m3u8")});
    const Case cases[] = {
        {"A: stream version 5 with links: the sheet, native player allowed",
         [&](tk::Json& d) {
             // The recording type and the embed link are set as well, each of which leads
             // elsewhere in a later row. The check that isDrm is false and the address empty shows
             // that the stream version is decided on first.
             d["zel_version"] = "5";
             d["download_links"] = twoLinks;
             d["recording_type"] = "3";
             d["embed_url"] = enciphered("https://embed.example/1");
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             EXPECT_TRUE(o.sheets[0].allowNativePlayer);
             EXPECT_EQ(o.sheets[0].downloadLinks->size(), 2);
             EXPECT_FALSE(o.sheets[0].videoPlayerModel->isDrm);
             EXPECT_TRUE(o.sheets[0].videoPlayerModel->url.isEmpty());
         }},
        {"A: player address and token without links: the hosted player",
         [](tk::Json& d) {
             d["video_player_url"] = "https://hosted.example/player?t=";
             d["video_player_token"] = "tok";
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::ZelRecordedPlayer);
             EXPECT_EQ(tk::dartText(argument<CourseRecordData>(o.opened[0], 0).id), QStringLiteral("901"));
             EXPECT_TRUE(o.opened[0].arguments.value(1).toBool());
         }},
        {"an address without a token is no hosted item: the sheet without the native player",
         [&](tk::Json& d) {
             // Half of the pair that opened the hosted player in the row above. Without the token
             // the item falls through to its download links, and version "0" in place of "5" turns
             // the native player off in the sheet.
             d["video_player_url"] = "https://hosted.example/player?t=";
             d["zel_version"] = "0";
             d["download_links"] = twoLinks;
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             EXPECT_FALSE(o.sheets[0].allowNativePlayer);
             EXPECT_EQ(o.sheets[0].videoPlayerModel->isDrm, false);
         }},
        {"B: DRM stream links fetched, the first in the model",
         [&](tk::Json& d) {
             d["recording_type"] = "3";
             d["download_links"] = twoLinks;
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             // Tells the fetched streams from the item's own links: both lists have two entries,
             // but only the fetched ones have .mpd addresses. The 720p entry comes first in the
             // reply, so it is the one in the model.
             EXPECT_EQ(o.sheets[0].videoPlayerModel->streamLink, QStringLiteral("https://media.example/drm/720.mpd"));
             EXPECT_EQ(o.sheets[0].videoPlayerModel->isDrm, true);
             EXPECT_EQ(o.sheets[0].downloadLinks->size(), 2);
         }},
        {"C: the media item's qualities fetched for the sheet", [](tk::Json& d) { d["media_id"] = enciphered("m-7"); },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             ASSERT_TRUE(o.sheets[0].qualityLinks);
             EXPECT_EQ(o.sheets[0].qualityLinks->size(), 2);
             // The sheet gets either quality links or download links. For a media item the latter
             // must be unset, not an empty list.
             EXPECT_FALSE(o.sheets[0].downloadLinks);
         }},
        {"D direct: the recorded player on the last link with every quality",
         [](tk::Json& d) {
             // The order matters, since the player starts on the last entry whatever its label.
             // Here that is 720.mp4, while all three still reach the player as its choice of
             // qualities.
             d["download_links"] = tk::Json::array({downloadLink("240p", "https://media.example/240.mp4"),
                                                    downloadLink("360p", "https://media.example/360.mp4"),
                                                    downloadLink("720p", "https://media.example/720.mp4")});
         },
         true,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::RecordedVideoPlayer);
             EXPECT_EQ(argument<VideoPlayerModel>(o.opened[0], 0).url, QStringLiteral("https://media.example/720.mp4"));
             EXPECT_EQ(argument<RecordedVideoPlayer::QualityLinks>(o.opened[0], 4).size(), 3);
         }},
        {"D: the sheet over the download links", [&](tk::Json& d) { d["download_links"] = twoLinks; }, false,
         [](const Outcome& o) {
             ASSERT_EQ(o.sheets.size(), 1);
             EXPECT_EQ(o.sheets[0].downloadLinks->size(), 2);
         }},
        {"F: an embed link wins over a media id",
         [](tk::Json& d) {
             // Both fields are set on purpose. The media id alone would fetch qualities for a
             // sheet, as in rule C, so the web-view player proves which of the two is looked at
             // first.
             d["embed_url"] = enciphered("https://embed.example/v/1");
             d["media_id"] = enciphered("m-7");
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::WebViewPlayer);
             EXPECT_EQ(argument<VideoPlayerModel>(o.opened[0], 0).url, QStringLiteral("https://embed.example/v/1"));
         }},
        {"E1: a Vimeo link without a second download link: the web-view player",
         [](tk::Json& d) {
             d["ytFlag"] = "2";
             d["file_link"] = enciphered("https://player.vimeo.com/video/5");
             d["download_link"] = enciphered("https://media.example/1.mp4");
             // A lone quote counts as no link. The first download link is good, but one of the two
             // is not enough, and the flow falls back to the page in file_link.
             d["download_link2"] = "'";
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::WebViewPlayer);
             EXPECT_EQ(argument<VideoPlayerModel>(o.opened[0], 0).url,
                       QStringLiteral("https://player.vimeo.com/video/5"));
         }},
        {"E4: a Vimeo link with both download links: the recorded player on the first",
         [](tk::Json& d) {
             d["ytFlag"] = "2";
             d["file_link"] = enciphered("https://player.vimeo.com/video/5");
             d["download_link"] = enciphered("https://media.example/1.mp4");
             // The only difference from E1 is a usable second link. That is enough to move the
             // item from the web view to the recorded player, which then plays the first link and
             // not this one.
             d["download_link2"] = enciphered("https://media.example/2.mp4");
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::RecordedVideoPlayer);
             EXPECT_EQ(argument<VideoPlayerModel>(o.opened[0], 0).url, QStringLiteral("https://media.example/1.mp4"));
         }},
        {"E2: a video-platform item",
         [](tk::Json& d) {
             d["ytFlag"] = "1";
             d["file_link"] = enciphered("https://youtu.be/abcdefghijk");
         },
         false,
         [](const Outcome& o) {
             ASSERT_EQ(o.opened.size(), 1);
             EXPECT_EQ(o.opened[0].id, ScreenId::PlayerOneYoutube);
             // Compares the entire argument list, so an added or reordered argument fails as well.
             // The link is passed on deciphered, and the title is the one in the sample item.
             EXPECT_EQ(o.opened[0].arguments,
                       (QVariantList{QStringLiteral("https://youtu.be/abcdefghijk"), QStringLiteral("Lecture 1")}));
         }},
        {"E3: nothing to play", [](tk::Json&) {}, false,
         [](const Outcome& o) { EXPECT_EQ(o.messages, QStringList{QStringLiteral("Url is empty")}); }},
        {"a link that does not decipher opens nothing", [](tk::Json& d) { d["download_link"] = "not-enciphered"; },
         false,
         [](const Outcome& o) {
             EXPECT_TRUE(o.opened.isEmpty());
             ASSERT_EQ(o.messages.size(), 1);
             // The text is left open; what matters is that the user is told something, once, and
             // that no player gets the unreadable value.
             EXPECT_FALSE(o.messages[0].isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure([&](ConfigurationModel& configuration) {
            configuration.courseRemoteConfig.SHOW_QUALITY_DROPDOWN_IN_PLAYER =
                c.direct ? QStringLiteral("0") : QStringLiteral("1");
        });
        // Built afresh for each row, so an edit made by one case can't carry over into the next.
        tk::Json details = plainDetails();
        c.details(details);
        c.check(run(details));
    }
}

TEST_F(RecordedFlowTest, FailedFetchesSayWhyAndOpenNothing)
{
    // One failing route with the details that lead to it. An empty message means that the wording
    // is not checked, only that a single message appears.
    struct Case {
        const char* name;
        QString failing;
        std::function<void(tk::Json&)> details;
        QString message;
    };
    const Case cases[] = {
        {"stream links", kStreams,
         [](tk::Json& d) {
             d["recording_type"] = "3";
             d["download_links"] = tk::Json::array({downloadLink("720p", "https://media.example/720.m3u8")});
         },
         QStringLiteral("Unable to fetch DRM links. Please try again.")},
        {"media qualities", kQualities, [](tk::Json& d) { d["media_id"] = enciphered("m-7"); },
         QStringLiteral("Unable to fetch video qualities. Please try again.")},
        {"watch attempt", kAttempt, [](tk::Json&) {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The failure is not undone after its row, so later rows run with the earlier routes still
        // down. The order works because no later row needs a route that failed before it: the
        // media item fetches no stream links, and the plain item fetches neither list.
        server.on(c.failing == kAttempt ? "POST" : "GET", c.failing,
                  FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
        tk::Json details = plainDetails();
        c.details(details);
        const Outcome outcome = run(details);
        EXPECT_TRUE(outcome.opened.isEmpty() && outcome.sheets.isEmpty());
        ASSERT_EQ(outcome.messages.size(), 1) << "shown once";
        if (!c.message.isEmpty()) {
            EXPECT_EQ(outcome.messages[0], c.message);
        }
        // A failed fetch leaves the flow early, which is where closing the loading dialog is
        // easily missed. The route count catches a dialog left over the page.
        EXPECT_TRUE(outcome.routesRestored) << "a loading dialog was left open";
    }
}

TEST_F(RecordedFlowTest, AFailedDetailsRequestIsShownOnceWithoutAWatchAttempt)
{
    // Calls the flow directly because run() would set a good details reply over this one. The
    // other hooks are the standard ones, with only the token source and the message replaced.
    server.on("GET", kDetails, FakeReply::json({{"status", 500}, {"message", "Server down"}}, 500));
    Outcome outcome;
    RecordedHelper::Ui ui = RecordedHelper::Ui::standard();
    ui.challenge = [](const QWidget*) { return std::make_shared<FakeChallenge>(); };
    ui.message = [&outcome](const QWidget*, const QString& text) { outcome.messages.append(text); };
    QWidget* page = showPage({new QWidget});
    tk::detach(RecordedHelper::onVideoClick(page, CourseRecordData::fromJson(plainDetails()), course("1"), true, ui));
    ASSERT_TRUE(ts::waitFor([&] { return !outcome.messages.isEmpty(); }));
    // The wait above ends at the first message. Settling gives a second one time to arrive;
    // without it the count of one would hold even if the error were shown twice.
    settle();
    EXPECT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(server.requestsTo(kAttempt).isEmpty());
    EXPECT_EQ(navigator().routes().size(), 1u);
}

TEST_F(RecordedFlowTest, TheFramingQuestionAndTheDisclaimerDecideWhetherAnythingOpens)
{
    // Makes the flow ask the framing question. The item needs just one download link here, since
    // the test is about the questions and not about which player is chosen.
    configure([](ConfigurationModel& configuration) {
        configuration.basicRemoteConfig.SET_PORTRAIT_ON_LANDSCAPE = QStringLiteral("1");
    });
    tk::Json details = plainDetails();
    details["download_link"] = enciphered("https://media.example/1.mp4");

    framingAnswer = true;
    Outcome outcome = run(details);
    ASSERT_EQ(outcome.opened.size(), 1);
    EXPECT_EQ(outcome.framingQuestions, 1);
    EXPECT_TRUE(outcome.opened[0].arguments.value(2).toBool()) << "portrait";

    // Empties the optional to play a dismissed dialog. Each run returns a new Outcome, so the
    // expected count is 1 again and not 2.
    framingAnswer.reset();
    outcome = run(details);
    EXPECT_EQ(outcome.framingQuestions, 1);
    EXPECT_FALSE(outcome.ended()) << "a dismissed question ends the run silently";

    // The two runs before have already asked for the details. Only with those requests gone does
    // the empty list at the end show that a refused disclaimer stops the flow before the details
    // are fetched.
    server.clearRequests();
    agreesToDisclaimer = false;
    outcome = run(details);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_TRUE(outcome.messages[0].contains(u"User did not agree to the disclaimer"));
    EXPECT_TRUE(server.requestsTo(kDetails).isEmpty());
}

// Calls the helper alone, with no server or page. Despite its name, validateDownloadLinks returns
// true when a link is missing, and one unusable link of the two is enough: "a" with "b" gives
// false, "a" with a quote gives true.
TEST(RecordedHelperLinks, SingleDownloadLinksCountAsMissingWhenBlankZeroOrAQuote)
{
    struct Case {
        // Kept as JSON values so that a row can hold null, which a string could not tell apart
        // from an empty one.
        tk::Json first;
        tk::Json second;
        bool missing;
    };
    const Case cases[] = {
        {"a", "b", false}, {"", "b", true}, {"a", nullptr, true}, {"0", "b", true}, {"a", "'", true}, {" ", "b", true},
    };
    for (const Case& c : cases) {
        CourseRecordData item;
        item.downloadLink = c.first;
        item.downloadLink2 = c.second;
        EXPECT_EQ(RecordedHelper::validateDownloadLinks(item), c.missing) << c.first.dump() << c.second.dump();
    }
}

} // namespace
