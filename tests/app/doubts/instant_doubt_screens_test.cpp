// The instant doubt's screens offscreen, in the app's root with its
// controllers, on the loopback API and fake videos: the picture sources with
// their failures, the matches page in each of its states, a match's answer
// page with its player, and the view's report when the page goes, by
// navigation or because the app quits.

#include "app/api/doubt_client.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/instant_doubts/doubtnut_video_widget.h"
#include "app/screens/instant_doubts/instant_doubts.h"
#include "app/storage/local_repo.h"
#include "config/build_settings.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"
#include "tests/app/doubts/doubt_picture_stand_ins.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/screens/app_root_fixture.h"
#include "tests/support/recording_image_picker.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QTest>

namespace {

using namespace std::chrono_literals;
using fixture::FakeReply;

// SetUp registers a good reply for each of these routes and the tests count requests against the
// same strings, so a path changed in the app has to change here too.
const QString kAskRoute = QStringLiteral("/api/post/doubtnut_ask");
const QString kAnswerRoute = QStringLiteral("/api/post/doubtnut_view_answer");
const QString kReportRoute = QStringLiteral("/api/post/doubtnut_update_views");
// What the fake upload hands back as the picture's address. The ask must carry this as image_url,
// not the local file's path.
const QString kUploadedUrl = QStringLiteral("https://cdn.example.com/doubts/question.png");

// Runs each test in the app's root with a loopback server, a recording picker and fake videos. The
// picker, the video factory and DoubtClient's state are process-wide, so whatever SetUp installs
// TearDown has to undo.
class InstantDoubtScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        DoubtClient::resetForTesting();
        doubt_pictures::serveUploads(server, kUploadedUrl);
        // The replies of the good path. A test that needs a failure registers the same route again
        // before the page that calls it opens.
        server.on("POST", kAskRoute, FakeReply::json(samples::statusMessage(samples::doubtnutQuestionJson())));
        server.on("POST", kAnswerRoute, FakeReply::json(samples::statusMessage(samples::answerVideoJson())));
        server.on("POST", kReportRoute, FakeReply::json({{"status", 200}, {"message", "ok"}}));
        m_picture = m_files.filePath(QStringLiteral("question.png"));
        ASSERT_TRUE(doubt_pictures::savePicture(m_picture));
        usePicker(std::make_unique<ts::RecordingImagePicker>(m_picture));
        // The factory runs whenever a page makes a video and reads failVideos at that moment, so a
        // test sets the flag before it opens the answer page. It captures this fixture and must
        // not outlive it.
        player::setVideoControllerFactory([this](const player::VideoSource& source) {
            auto made = std::make_unique<ts::FakeVideoController>(source);
            made->failInitialize = failVideos;
            made->journal = &journal;
            // A plain pointer only: the caller of the factory owns the video. Once its page has
            // gone the pointer dangles, so tests clear the list before they open another answer
            // and look at front().
            videos.append(made.get());
            return made;
        });
    }

    void TearDown() override
    {
        // The base closes down while the fake factory and picker are still installed. The resets
        // come after it, and the empty factory drops the lambda that holds this fixture.
        AppRootTest::TearDown();
        player::setVideoControllerFactory({});
        os::ImagePicker::setSharedForTesting(nullptr);
        DoubtClient::resetForTesting();
    }

    // Installs a picker and keeps a typed view of it in m_picker, which is null when the picker is
    // not a recording one and is good only while that picker stays installed.
    void usePicker(std::unique_ptr<os::ImagePicker> picker)
    {
        // Taken before the move below, which leaves the unique pointer empty.
        m_picker = dynamic_cast<ts::RecordingImagePicker*>(picker.get());
        os::ImagePicker::setSharedForTesting(std::move(picker));
    }

    // Taps the circles of the picture source labelled `label`.
    [[nodiscard]] ::testing::AssertionResult tapSource(const QString& label) const
    {
        // Both sources share one object name, so the accessible name tells them apart. Circles
        // hidden by a parent below the window are passed over.
        for (QWidget* circles : window()->findChildren<QWidget*>(QStringLiteral("pictureSourceCircles"))) {
            if (circles->accessibleName() == label && circles->isVisibleTo(window())) {
                QTest::mouseClick(circles, Qt::LeftButton, {}, circles->rect().center());
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no source " << label.toStdString();
    }

    // Waits, because a route may be pushed only after a reply has come in. The empty check guards
    // last() while no route is there, and a timeout gives false.
    [[nodiscard]] bool onTop(const QString& name) const
    {
        return ts::waitFor([&] { return !routeNames().isEmpty() && routeNames().last() == name; });
    }

    // From the picture source, through the gallery, to the matches page.
    [[nodiscard]] ::testing::AssertionResult openMatches()
    {
        // A new InstantDoubts is started on each call, so the table tests can run through the
        // whole path once per case.
        start(new InstantDoubts(QStringLiteral("Quick Solutions")));
        if (!shows(QStringLiteral("Select from gallery")))
            return ::testing::AssertionFailure() << "the picture sources do not show";
        if (auto tapped = tapSource(QStringLiteral("Select from gallery")); !tapped)
            return tapped;
        if (!onTop(QStringLiteral("ViewAnswersListScreen")))
            return ::testing::AssertionFailure() << "the matches page did not open";
        return ::testing::AssertionSuccess();
    }

    // From the matches page, the first match's answer.
    [[nodiscard]] ::testing::AssertionResult openAnswer()
    {
        // Hands on the inner failure with its own message, so the log names the step that broke.
        if (auto opened = openMatches(); !opened)
            return opened;
        QWidget* match = nullptr;
        // The list can only be filled once the ask has been answered, so this polls, and the
        // lambda leaves the item it found in match for the click below.
        if (!ts::waitFor(
                [&] { return (match = window()->findChild<QWidget*>(QStringLiteral("ViewAnswerListViewItem"))); }))
            return ::testing::AssertionFailure() << "no match shows";
        QTest::mouseClick(match, Qt::LeftButton, {}, match->rect().center());
        if (!onTop(QStringLiteral("ViewVideoAnswer")))
            return ::testing::AssertionFailure() << "the answer page did not open";
        return ::testing::AssertionSuccess();
    }

    [[nodiscard]] DoubtnutVideoWidget* answerPlayer() const
    {
        // Stays null when the wait runs out, which is why callers assert on the result before they
        // read videos.
        DoubtnutVideoWidget* player = nullptr;
        (void)ts::waitFor([&] { return (player = window()->findChild<DoubtnutVideoWidget*>()) != nullptr; });
        return player;
    }

    // A missing field comes back as a marker, so a failed comparison tells it from a field sent
    // empty.
    [[nodiscard]] static QString formValue(const ts::RecordedRequest& request, const QString& name)
    {
        return request.formValue(name).value_or(QStringLiteral("<none>"));
    }

    // Gone with their pages: the journal keeps what they were asked.
    QList<ts::FakeVideoController*> videos;
    QStringList journal;
    // Read when a video is made; changing it does nothing to one that already exists.
    bool failVideos = false;
    ts::RecordingImagePicker* m_picker = nullptr;
    QTemporaryDir m_files;
    QString m_picture;
};

// The gallery's picture is uploaded and asked about; a second tap during the
// upload does nothing; the matches show in the service's order.
TEST_F(InstantDoubtScreensTest, TheGallerysPictureIsUploadedAskedAboutAndItsMatchesListed)
{
    start(new InstantDoubts(QStringLiteral("Quick Solutions")));
    ASSERT_TRUE(shows(QStringLiteral("Just upload the question image and get video solutions instantly")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Quick Solutions")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Click an image")));
    captureWindow(QStringLiteral("instant-doubts-sources"));
    ASSERT_TRUE(tapSource(QStringLiteral("Select from gallery")));
    ASSERT_TRUE(tapSource(QStringLiteral("Select from gallery")));
    ASSERT_TRUE(onTop(QStringLiteral("ViewAnswersListScreen")));
    // One recorded source and one presign request show that the second tap neither opened the
    // picker again nor started another upload.
    EXPECT_EQ(m_picker->sources, QList<os::ImageSource>{os::ImageSource::gallery});
    EXPECT_EQ(server.requestsTo(doubt_pictures::kPresignRoute).size(), 1);
    ASSERT_TRUE(shows(QStringLiteral("Matched Questions")));
    ASSERT_TRUE(shows(QStringLiteral("2+2=?")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Sums")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Maths")));
    const QList<ts::RecordedRequest> asked = server.requestsTo(kAskRoute);
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(formValue(asked.front(), QStringLiteral("image_url")), kUploadedUrl);
    captureWindow(QStringLiteral("instant-doubts-matches"));
}

// Nothing picked, no camera, a failed upload: a message, nothing asked, the
// sources stay, and the next tap picks again.
TEST_F(InstantDoubtScreensTest, APickThatGivesNothingOrAFailedUploadAsksNothing)
{
    const struct {
        const char* name;
        // A function rather than a picker, since each picker is moved into the shared slot while
        // the table itself stays const.
        std::function<std::unique_ptr<os::ImagePicker>(const QString& picture)> picker;
        const char* source;
        FakeReply presign;
        const char* message;
    } cases[] = {
        {"nothing picked", [](const QString&) { return std::make_unique<ts::RecordingImagePicker>(std::nullopt); },
         "Select from gallery", FakeReply::json({{"status", 200}}), "No Image selected"},
        {"no camera", [](const QString&) { return std::make_unique<doubt_pictures::CameralessPicker>(); },
         "Click an image", FakeReply::json({{"status", 200}}), "No camera was found on this computer."},
        {"a failed upload", [](const QString& picture) { return std::make_unique<ts::RecordingImagePicker>(picture); },
         "Select from gallery", FakeReply::json({{"message", "down"}}, 500), "Encountered unexpected error. "},
    };
    // Started once, outside the loop: the same page has to survive three cases of two taps each,
    // six failures in a row.
    start(new InstantDoubts(QStringLiteral("Quick Solutions")));
    ASSERT_TRUE(shows(QStringLiteral("Click an image")));
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Swapped beneath the open page, so the page has to fetch the shared picker at each tap
        // and not hold on to an earlier one.
        usePicker(testCase.picker(m_picture));
        server.on("POST", doubt_pictures::kPresignRoute, testCase.presign);
        // The second tap proves that the first failure left the source usable. A page still marked
        // as busy would show no new message.
        for (int tap = 0; tap < 2; ++tap) {
            // Clears the message of the tap before. Without this the wait below could be met by
            // the old text, as both taps of a case expect the same one.
            tk::Messenger::of(m_navigator).hideCurrentSnackBar();
            ASSERT_TRUE(tapSource(QString::fromLatin1(testCase.source)));
            EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == QString::fromLatin1(testCase.message); }))
                << snackBarText().toStdString();
        }
        EXPECT_EQ(routeNames().last(), u"InstantDoubts");
    }
    // Checked once at the end, since the server's record is not cleared between the cases and so
    // covers all six taps.
    EXPECT_TRUE(server.requestsTo(kAskRoute).isEmpty());
}

// No matches and an unreachable service show the empty-state panel, never
// the stand-in question's texts; a reply that does not read the offline one.
TEST_F(InstantDoubtScreensTest, TheMatchesPageShowsTheEmptyOrTheOfflinePanel)
{
    const struct {
        const char* name;
        FakeReply reply;
        const char* shown;
    } cases[] = {
        {"no matches",
         FakeReply::json(samples::statusMessage(
             samples::json(R"({"question_id":"q1","ocr_text":"2+2","question_image":"","matched_questions":[]})"))),
         "No content available"},
        {"the service down", FakeReply::json({{"message", "down"}}, 502), "No content available"},
        {"a reply that does not read", FakeReply::text("busy"), "Uh Oh!"},
    };
    bool first = true;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Set before openMatches, because the ask goes out on the way to the matches page.
        server.on("POST", kAskRoute, testCase.reply);
        ASSERT_TRUE(openMatches());
        EXPECT_TRUE(shows(QString::fromLatin1(testCase.shown)));
        EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Matched Questions")));
        for (const char* standIn : {"questionId", "ocrText"})
            EXPECT_FALSE(ts::showsText(window(), QString::fromLatin1(standIn), ts::TextMatch::Contains));
        // Gives the old value and stores false, so only the first case is captured.
        if (std::exchange(first, false))
            captureWindow(QStringLiteral("instant-doubts-no-matches"));
    }
}

// A match asks for its own answer under the asked question, which plays at
// once from the prefix and path as they are, with the Referer of the stored
// configuration, or the build's default without one.
TEST_F(InstantDoubtScreensTest, AMatchsAnswerPlaysWithTheConfiguredReferer)
{
    tk::Json answer = samples::answerVideoJson();
    // Neither the prefix ends in a slash nor the path begins with one. Joined as they are they
    // give "answersv/7.mp4", so a slash added by the app would show in the URL check.
    answer["video_url_prefix"] = "https://cdn.example.com/answers";
    answer["answer_video"] = "v/7.mp4";
    server.on("POST", kAnswerRoute, FakeReply::json(samples::statusMessage(answer)));
    // The unset case has to come first: the second stores a configuration that stays, and a later
    // pass without one would still read it.
    for (const std::optional<QString>& configured :
         {std::optional<QString>(), std::optional<QString>("https://r.example/")}) {
        SCOPED_TRACE(configured.value_or(QStringLiteral("no configuration")).toStdString());
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.PLAYER_REFERAL_CODE = configured;
        if (configured)
            (void)LocalRepo().setConfiguration(configuration);
        // Drops the first pass's video and requests, so the counts of one and the front() reads
        // below belong to this pass.
        videos.clear();
        server.clearRequests();
        ASSERT_TRUE(openAnswer());
        ASSERT_TRUE(answerPlayer());
        const QList<ts::RecordedRequest> asked = server.requestsTo(kAnswerRoute);
        ASSERT_EQ(asked.size(), 1);
        // The answer is asked for with two ids: q1 for the question that was asked and m1 for the
        // match that was tapped.
        EXPECT_EQ(formValue(asked.front(), QStringLiteral("parent_id")), u"q1");
        EXPECT_EQ(formValue(asked.front(), QStringLiteral("question_id")), u"m1");
        ASSERT_EQ(videos.size(), 1);
        const player::VideoSource& source = videos.front()->source();
        EXPECT_EQ(source.url.toString(), u"https://cdn.example.com/answersv/7.mp4");
        const QString referer = configured.value_or(QString::fromUtf8(settings::kDefaultMediaReferer));
        // The whole list is compared, so a further header would fail as well as a wrong Referer.
        EXPECT_EQ(source.headers, (QList<std::pair<QString, QString>>{{QStringLiteral("Referer"), referer}}));
        // Waited for, since play may come only after the video has finished initializing.
        EXPECT_TRUE(ts::waitFor([&] { return videos.front()->calls.contains(u"play"); }));
        for (const char* text : {"Powered by doubtnut", "Subject - ", "Maths", "Chapter - ", "Sums"})
            EXPECT_TRUE(shows(QString::fromLatin1(text))) << text;
        if (configured)
            captureWindow(QStringLiteral("instant-doubts-answer"));
    }
}

// A failed answer says so over the offline panel; a video that cannot play
// shows the player's error; a second try plays.
TEST_F(InstantDoubtScreensTest, AFailedAnswerOrVideoSaysSoAndASecondTryPlays)
{
    // Only the answer route fails here; the ask still succeeds, so the matches page opens and
    // stays beneath the answer page.
    server.on("POST", kAnswerRoute, FakeReply::json({{"message", "down"}}, 500));
    ASSERT_TRUE(openAnswer());
    EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == u"Answer not found"; })) << snackBarText().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("Uh Oh!")));
    m_navigator->pop();
    ASSERT_TRUE(onTop(QStringLiteral("ViewAnswersListScreen")));

    server.on("POST", kAnswerRoute, FakeReply::json(samples::statusMessage(samples::answerVideoJson())));
    // Set before the tap, as the factory reads it while the new answer page makes its video.
    failVideos = true;
    // The matches page stays in the stack under each answer, so this item remains valid through
    // the next pop and is tapped again for the last try.
    QWidget* match = window()->findChild<QWidget*>(QStringLiteral("ViewAnswerListViewItem"));
    ASSERT_TRUE(match);
    QTest::mouseClick(match, Qt::LeftButton, {}, match->rect().center());
    ASSERT_TRUE(onTop(QStringLiteral("ViewVideoAnswer")));
    EXPECT_TRUE(shows(QStringLiteral("loading failed")));
    captureWindow(QStringLiteral("instant-doubts-video-error"));
    m_navigator->pop();
    ASSERT_TRUE(onTop(QStringLiteral("ViewAnswersListScreen")));

    failVideos = false;
    // The failed video went with its page.
    videos.clear();
    QTest::mouseClick(match, Qt::LeftButton, {}, match->rect().center());
    ASSERT_TRUE(onTop(QStringLiteral("ViewVideoAnswer")));
    // The route can be on top before its video exists, so the empty check has to come before
    // back().
    EXPECT_TRUE(ts::waitFor([&] { return !videos.isEmpty() && videos.back()->calls.contains(u"play"); }));
}

// Leaving the answer reports the view once: the time it was open on the
// monotonic clock and the position in whole milliseconds, or "3" when the
// player has none.
TEST_F(InstantDoubtScreensTest, LeavingTheAnswerReportsTheViewOnce)
{
    // 12.3456 seconds are 12345.6 milliseconds, and the expected 12345 shows that the fraction is
    // cut off, not rounded up to 12346. The failing video never gets a position and expects "3".
    const struct {
        const char* name;
        bool fails;
        double position;
        const char* videoTime;
    } cases[] = {
        {"a playing video", false, 12.3456, "12345"},
        {"a video without a position", true, 0, "3"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Set ahead of openAnswer, and the lists and requests are emptied with it, so each case
        // counts only its own video and report.
        failVideos = testCase.fails;
        videos.clear();
        journal.clear();
        server.clearRequests();
        ASSERT_TRUE(openAnswer());
        ASSERT_TRUE(answerPlayer());
        ASSERT_EQ(videos.size(), 1);
        if (!testCase.fails) {
            // A position reported earlier could be overwritten by the value that initializing
            // sets.
            ASSERT_TRUE(ts::waitFor([&] { return videos.front()->value().isInitialized; }));
            // Changes a copy of the current value, so the report differs from it in the position
            // alone and the video still counts as initialized.
            player::VideoPlayerValue value = videos.front()->value();
            value.position = testCase.position;
            videos.front()->report(value);
        }
        // Moves the fixture's clock without sleeping. The report must then give exactly 5003,
        // which would fail if real time leaked into the measure.
        clock.advance(5003ms);
        m_navigator->pop();
        // Waits for the first report, then keeps the event loop turning for another 200 ms, so
        // that a second one would have arrived before the count below.
        ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(kReportRoute).size() == 1; }));
        (void)ts::waitFor([] { return false; }, 200ms);
        const QList<ts::RecordedRequest> reports = server.requestsTo(kReportRoute);
        ASSERT_EQ(reports.size(), 1);
        // Joined into one list in the order sent, so an extra, missing or reordered field fails
        // the comparison.
        QStringList fields;
        for (const ts::FormField& field : reports.front().formFields())
            fields.append(field.name + u'=' + field.text());
        EXPECT_EQ(fields, (QStringList{QStringLiteral("view_id=v1"), QStringLiteral("engage_time=5003"),
                                       QStringLiteral("video_time=") + QString::fromLatin1(testCase.videoTime)}));
        // Read from the journal because the video itself may already be destroyed. It shows that
        // leaving the page released the player.
        EXPECT_TRUE(journal.contains(u"https://cdn.example.com/a.mp4 release"));
    }
}

// Quitting with the answer open sends its report before the app ends, and
// the page going afterwards sends no second one. (Last: the app stays
// quitting for the rest of the run.)
TEST_F(InstantDoubtScreensTest, QuittingWithTheAnswerOpenReportsItOnce)
{
    ASSERT_TRUE(openAnswer());
    ASSERT_TRUE(answerPlayer());
    clock.advance(1500ms);
    // The count is checked straight after this call with no wait, so the quit handler itself has
    // to hold on until the report has reached the server.
    tk::AppLifecycle::instance().handleQuit();
    // The report has gone by the time the quit goes on.
    ASSERT_EQ(server.requestsTo(kReportRoute).size(), 1);
    EXPECT_EQ(formValue(server.requestsTo(kReportRoute).front(), QStringLiteral("engage_time")), u"1500");
    // Takes the page down after the quit has reported it. The two waits below let the player go
    // and give a wrong second report time to arrive.
    m_navigator->pop();
    (void)ts::waitFor([&] { return window()->findChild<DoubtnutVideoWidget*>() == nullptr; });
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(server.requestsTo(kReportRoute).size(), 1);
}

} // namespace
