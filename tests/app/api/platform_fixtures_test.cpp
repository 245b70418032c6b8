// The local platform's fixture files, read by the app's own API client and
// records exactly as the running app reads them: a fixture in a shape the
// records refuse fails here, not as an empty screen in a demo.

#include "config/build_tree.h"
#include "tests/app/api/platform_api_fixture.h"
#include "tests/support/platform_process.h"
#include "tests/support/raw_request.h"

#include "app/api/challenge_token_source.h"
#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/doubt_client.h"
#include "app/api/network_helper.h"
#include "app/helpers/security.h"
#include "app/models/community/answer_video_details.h"
#include "app/models/community/doubtnut_question_data.h"
#include "app/models/community/social_link_model.h"
#include "app/models/community/testimonial_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/configuration/remote_firebase_data.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/models/courses/course_concept_data.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_subject_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/course_topic_data.h"
#include "app/models/courses/faq_response.h"
#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/courses/instructor_response_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/courses/work_shop_response.h"
#include "app/models/courses/work_shop_session.h"
#include "app/models/home/app_category_data.h"
#include "app/models/home/featured_class_data.h"
#include "app/models/home/quick_link_data.h"
#include "app/models/home/search_response_model.h"
#include "app/models/home/slider_data.h"
#include "app/models/home/tile_model.h"
#include "app/models/live/course_live_data.h"
#include "app/models/notifications/push_notification.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/my_purchase_data_model.h"
#include "app/models/payments/payment_status_response_model.h"
#include "app/models/payments/purchase_response_model.h"
#include "app/models/payments/save_payment_address_response.h"
#include "app/models/quizzes/daily_quiz_data.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_rank_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/models/quizzes/test_omr_model.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "app/models/tests/test_pass_data.h"
#include "app/models/tests/test_pass_response.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/models/tests/test_title_response_model.h"
#include "app/models/uploads/presigned_url_data.h"
#include "app/models/video/video_restriction_response_model.h"
#include "config/runtime_settings.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

class PlatformFixtures : public PlatformApiTest {
protected:
    static QCoro::Task<bool> awaitStored(PushNotification notification)
    {
        co_return co_await LocalRepo().addNotification(std::move(notification));
    }

    static QStringList titles(const QList<CourseRecordData>& records)
    {
        QStringList result;
        for (const CourseRecordData& record : records)
            result.append(QString::fromStdString(record.title.get<std::string>()));
        return result;
    }
};

TEST_F(PlatformFixtures, StartUpDocumentsAreRead)
{
    const ConfigurationModel configuration = run(api.getConfiguration());
    EXPECT_TRUE(configuration.discountEnabled);
    EXPECT_TRUE(run(api.getAppSettings()));
    const QList<SocialLinkModel> links = run(api.getSocialLinkJson());
    ASSERT_EQ(links.size(), 5);
    // The e-mail link is the bare address the mail composer is given.
    EXPECT_EQ(links.back().type, SocialLinkType::email);
    EXPECT_EQ(links.back().url, QStringLiteral("support@lindmar.example.com"));
    const RemoteFirebaseData firebase = run(api.getClientFirebaseDetails(tk::Json::object()));
    EXPECT_FALSE(firebase.databaseURL.isEmpty());
    EXPECT_EQ(run(api.getMyCourse(tk::Json::object())).size(), 2);
}

TEST_F(PlatformFixtures, CategoriesTestSeriesAndCompletedVideosAreRead)
{
    const QList<AppCategoryData> categories = run(api.getAppCategories());
    ASSERT_EQ(categories.size(), 3);
    EXPECT_EQ(categories.front().name, "JEE");
    EXPECT_EQ(run(api.getAllTestSeries(tk::Json::object())).size(), 4);
    EXPECT_EQ(run(api.getMyTestSeries(tk::Json::object())).size(), 1);
    EXPECT_EQ(run(api.getLiveTestSeries(tk::Json::object())).size(), 1);
    EXPECT_EQ(run(api.getPlayedVideos(tk::Json::object())), (QStringList{"6101", "6301"}));
}

TEST_F(PlatformFixtures, TheDashboardsListsAndBannersAreRead)
{
    const QList<SliderData> banners = run(api.getSlider({{"start", "0"}, {"userid", "58213"}}));
    ASSERT_EQ(banners.size(), 3);
    EXPECT_EQ(banners.front().typeFlag, "7");
    EXPECT_TRUE(banners.front().imageLink.endsWith(QStringLiteral("/media/banner-1.png")));
    EXPECT_EQ(run(api.getQuizTitlesDetails()).size(), 3);
    EXPECT_EQ(run(api.getTestimonials()).size(), 2);
    tk::Json help = {{"email", "a@lindmar.example.com"},
                     {"issue", "Others"},
                     {"reason", "x"},
                     {"phone", "9876543210"},
                     {"username", "A"},
                     {"photo", ""}};
    EXPECT_EQ(run(api.postHelp(std::move(help))).status, 200);
    tk::Json testimonial = {{"user_id", "58213"}, {"rating", "3.0"}, {"testimonial", "Good"}};
    run(api.addTestimonials(std::move(testimonial)));
    EXPECT_EQ(run(api.getRecentCourses()).size(), 3);
    EXPECT_FALSE(run(api.getCourseCategories()).isEmpty());
}

// Each exam's quizzes (the exam names hold blanks), the latest of every
// exam, a quiz's questions and the rank after it.
TEST_F(PlatformFixtures, TheQuizzesOfEachExamTheirQuestionsAndRanksAreRead)
{
    const auto quizzesOf = [this](const char* exam) {
        QStringList ids;
        for (const QuizTitlesData& quiz :
             run(api.getQuizTitles({{"start", "-1"}, {"userid", "58213"}, {"uniqueexam", exam}})))
            ids.append(quiz.id);
        return ids;
    };
    EXPECT_EQ(quizzesOf(""), (QStringList{"601", "602", "603", "604"}));
    EXPECT_EQ(quizzesOf("JEE Main"), (QStringList{"601", "605", "606", "604"}));
    EXPECT_EQ(quizzesOf("NEET"), (QStringList{"607", "602"}));
    EXPECT_EQ(quizzesOf("SSC CGL"), (QStringList{"603"}));
    for (const char* quiz : {"601", "604", "605", "607", "611"})
        EXPECT_FALSE(run(api.getQuizQuestions({{"start", "-1"}, {"quizid", quiz}})).isEmpty()) << quiz;
    EXPECT_EQ(
        run(api.getQuizRank({{"user_id", "58213"}, {"quiz_id", "601"}, {"marks", "3"}, {"max_marks", "4"}})).total,
        348);
}

TEST_F(PlatformFixtures, TheDemoHomeTilesAndTheTestPassOnOfferAreRead)
{
    qputenv("LINDMAR_TEST_PASS_API_ROOT", (platform->origin() + QStringLiteral("/test-pass/")).toUtf8());
    ASSERT_TRUE(run(api.getAppSettings()));
    const QList<TileModel> tiles = LocalRepo().getAppSettingsData();
    ASSERT_EQ(tiles.size(), 15);
    EXPECT_EQ(tiles.at(6).type, TileType::folderFilter1);
    EXPECT_EQ(tiles.at(12).type, TileType::testMaker);
    EXPECT_EQ(tiles.at(13).type, TileType::instantDoubts);
    EXPECT_EQ(tiles.at(14).type, TileType::quizSeries);
    EXPECT_EQ(tiles.at(6).gradientAngle, 90);
    const std::optional<TestPassData> pass = run(api.loadTestPass());
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->isPaid, 0) << "the demo student has not bought it";
    EXPECT_TRUE(pass->expiryDate);
}

// The doubt service's relay: the asked picture's matches, each match's
// answer video on this platform, and the view report.
TEST_F(PlatformFixtures, TheDoubtRelayMatchesAPictureAndAnswersEachMatch)
{
    DoubtClient::resetForTesting();
    const QString picture = platform->origin() + QStringLiteral("/upload/question.png");
    tk::Json asked = {{"image_url", picture}};
    const DoubtnutQuestionData question = run(api.postDoubt(std::move(asked)));
    ASSERT_EQ(question.matchedQuestions.size(), 3);
    for (const MatchedQuestion& match : question.matchedQuestions) {
        SCOPED_TRACE(match.questionId.toStdString());
        tk::Json chosen = {{"parent_id", question.questionId}, {"question_id", match.questionId}};
        const AnswerVideoDetails answer = run(api.postViewAnswer(std::move(chosen)));
        EXPECT_EQ(answer.questionId, match.questionId);
        EXPECT_EQ(answer.subject, match.subject);
        EXPECT_EQ(QString(answer.videoUrlPrefix + answer.answerVideo),
                  QString(platform->origin() + QStringLiteral("/media/demo.mp4")));
    }
    tk::Json view = {{"view_id", "vw-90101"}, {"engage_time", "5000"}, {"video_time", "3"}};
    run(api.postUpdateView(std::move(view)));
    DoubtClient::resetForTesting();
}

TEST_F(PlatformFixtures, FoldersOpenWithTheirContents)
{
    // The top level of a course opens its first folder.
    EXPECT_EQ(
        titles(run(api.getFolderLevelCoursesContent({{"course_id", "101"}, {"parent_id", "-1"}}))),
        (QStringList{"Lecture 1 — Roots and the Discriminant", "Lecture 2 — Relations between Roots and Coefficients",
                     "Chapter Notes — Quadratic Equations", "Course Mock Test — Algebra",
                     "Assignment — Quadratic Equations", "Short Answers — Quadratic Equations",
                     "Chapter Quiz — Roots and Coefficients", "OMR Practice Paper 1"}));
    EXPECT_EQ(run(api.getFolderLevelCoursesContent({{"course_id", "101"}, {"parent_id", "5102"}})).size(), 2);
    const QList<CourseRecordData> physics =
        run(api.getFolderLevelCoursesContent({{"course_id", "102"}, {"parent_id", "-1"}}));
    ASSERT_EQ(physics.size(), 2);
    EXPECT_EQ(physics.front().encryptedLinks.size(), 1);
    // Media links point at this platform.
    EXPECT_TRUE(Security::decrypt(courseText(physics.back().pdfLink)).startsWith(platform->origin()));
}

// The PDF items of the bought courses' chapters carry their links enciphered,
// as the router deciphers them before it opens the viewer.
TEST_F(PlatformFixtures, TheChaptersPdfLinksDecipherToThisPlatform)
{
    for (const char* folder : {"5101", "5102", "5201"}) {
        const QList<CourseRecordData> items = run(api.getFolderLevelCoursesContent({{"parent_id", folder}}));
        ASSERT_FALSE(items.isEmpty()) << folder;
        for (const CourseRecordData& item : items) {
            if (courseText(item.materialType).toLower() != u"pdf")
                continue;
            QString link;
            EXPECT_NO_THROW(link = Security::decrypt(courseText(item.pdfLink))) << courseText(item.title).toStdString();
            EXPECT_TRUE(link.startsWith(platform->origin())) << courseText(item.title).toStdString();
        }
    }
}

TEST_F(PlatformFixtures, TheClassListsAndTheOverviewsPartsAreRead)
{
    const CourseLiveUpcomingData live =
        run(api.getFolderCourseLive({{"course_id", "9201"}, {"start", "-1"}, {"live_status", "1,2"}}));
    EXPECT_EQ(live.live.size(), 15);
    EXPECT_EQ(live.upcoming.size(), 2);
    EXPECT_EQ(titles(run(api.getPreviousLiveClasses(
                         {{"course_id", "9201"}, {"start", "0"}, {"folder_wise_course", "1"}, {"userid", "58213"}})))
                  .size(),
              3);
    EXPECT_TRUE(run(api.getPreviousLiveClasses({{"course_id", "9201"}, {"start", "3"}})).isEmpty());
    EXPECT_EQ(run(api.getCourseDemoContent({{"start", "0"}, {"courseid", "9201"}, {"folder_wise_course", "1"}})).size(),
              3);
    EXPECT_EQ(run(api.getInstructorsList({{"course_id", "9201"}, {"folder_wise_course", "1"}})).data.size(), 2);
    EXPECT_EQ(run(api.getFaqs({{"course_id", "9201"}, {"folder_wise_course", "1"}})).data.size(), 2);
    EXPECT_EQ(run(api.getVideoTimetable({{"userid", "58213"}, {"type", "1"}})).size(), 4);
    EXPECT_EQ(titles(run(api.getCourseRecorded(
                         {{"courseid", "101"}, {"subjectid", "3"}, {"topicid", "302"}, {"start", "-1"}})))
                  .size(),
              5);
}

TEST_F(PlatformFixtures, ALiveClassOpensFromItsLink)
{
    const CourseLiveData live = run(api.getLiveVideoDetails({{"id", "8101"}, {"course_id", "101"}}));
    EXPECT_EQ(live.livestreamLinks.size(), 1);
    EXPECT_FALSE(live.lowLatencyEnabled);
}

// Every live class of the course's list has its details, whose links the app
// deciphers, and the demo classes' links look them up by stream id: one class
// for each kind of stream and status the live-class flow tells apart.
TEST_F(PlatformFixtures, EveryLiveClassHasItsDetailsAndItsLink)
{
    class NoChallenge final : public ChallengeTokenSource {
    public:
        QCoro::Task<std::optional<QString>> getReCaptchaValue() override { co_return QStringLiteral("demo"); }
    };
    const CourseLiveUpcomingData lists =
        run(api.getFolderCourseLive({{"course_id", "9201"}, {"start", "-1"}, {"live_status", "1,2"}}));
    QList<CourseRecordData> classes;
    for (const CourseLiveData& live : lists.live) {
        const QString id = courseText(live.id);
        SCOPED_TRACE(id.toStdString());
        const CourseRecordData details = run(api.getVideoDetailsById(
            {{"course_id", "9201"}, {"video_id", id.toStdString()}, {"ytflag", "0"}}, std::make_shared<NoChallenge>()));
        EXPECT_EQ(courseText(details.id), id);
        EXPECT_NO_THROW((void)Security::decrypt(courseText(details.fileLink)));
        for (const CourseRecordedLiveStreamLink& link : details.livestreamLinks)
            EXPECT_TRUE(Security::decrypt(link.path).startsWith(platform->origin()));
        if (id != u"9501")
            EXPECT_EQ(courseText(run(api.getLiveVideoDetails({{"stream_id", id.toStdString()}})).id), id);
        classes.append(details);
    }
    const auto link = [](const CourseRecordData& d) { return Security::decrypt(courseText(d.fileLink)); };
    const std::pair<const char*, std::function<bool(const CourseRecordData&)>> kinds[] = {
        {"qualities", [](const CourseRecordData& d) { return d.livestreamLinks.size() > 1; }},
        {"rewind", [](const CourseRecordData& d) { return courseText(d.liveRewindEnable) == u"1"; }},
        {"timeshift", [&](const CourseRecordData& d) { return link(d).contains(u"timeshift"); }},
        {"hosted", [](const CourseRecordData& d) { return !courseText(d.videoPlayerToken).isEmpty(); }},
        {"YouTube", [](const CourseRecordData& d) { return courseText(d.ytFlag) == u"1"; }},
        {"Zoom", [&](const CourseRecordData& d) { return link(d).contains(u"zoom.us"); }},
        {"Meet", [&](const CourseRecordData& d) { return link(d).contains(u"meet.google.com"); }},
        {"webinar", [](const CourseRecordData& d) { return courseText(d.liveType) == u"6"; }},
        {"processing", [](const CourseRecordData& d) { return courseText(d.liveStatus) == u"0"; }},
        {"ended", [](const CourseRecordData& d) { return courseText(d.liveStatus) == u"3"; }},
        {"preview", [](const CourseRecordData& d) { return d.isPreviewEnabled(); }},
    };
    for (const auto& [kind, holds] : kinds)
        EXPECT_TRUE(std::any_of(classes.begin(), classes.end(), holds)) << "no " << kind << " class";
}

TEST_F(PlatformFixtures, TheTestCatalogueAndTheViewLimitAreRead)
{
    EXPECT_EQ(run(api.getPreviousYear({{"start", "-1"}})).size(), 1);
    EXPECT_EQ(run(api.getTestSeriesSubjects({{"testseries_id", "301"}})).size(), 2);
    EXPECT_EQ(run(api.getTestSeriesSubjects({{"testseries_id", "302"}})).size(), 1);
    EXPECT_TRUE(run(api.getTestSeriesSubjects({{"testseries_id", "303"}})).isEmpty());
    EXPECT_EQ(run(api.getTestSeriesSubjects({{"testseries_id", "40"}})).size(), 1);
    const TestTitleResponseModel sectional =
        run(api.getTestSeries({{"start", "-1"}, {"testseriesid", "40"}, {"userid", "58213"}, {"subject_id", "51"}}));
    ASSERT_EQ(sectional.testTitles.size(), 2);
    EXPECT_FALSE(sectional.testTitles.front().isTestAttempted);
    EXPECT_TRUE(sectional.testTitles.back().isTestAttempted);
    const std::optional<TestSeriesData> series = run(api.getTestSeriesById({{"id", "301"}}));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->id, "301");
    EXPECT_FALSE(run(api.getTestSeriesById({{"id", "999"}})));
    // Quiz series come ten a page.
    EXPECT_EQ(run(api.getQuizSeries({{"start", "0"}}))->size(), 10);
    EXPECT_EQ(run(api.getQuizSeries({{"start", "10"}}))->size(), 3);
    EXPECT_TRUE(run(api.getQuizSeries({{"start", "20"}}))->isEmpty());

    const TestTitleResponseModel tests =
        run(api.getTestSeries({{"start", "-1"}, {"testseriesid", "301"}, {"userid", "58213"}, {"subject_id", "-1"}}));
    EXPECT_EQ(tests.testTitles.size(), 4);
    EXPECT_EQ(tests.testPdf.size(), 2);
    EXPECT_EQ(tests.testSubjective.size(), 3);
    EXPECT_TRUE(run(api.getTestSeries({{"testseriesid", "302"}})).testTitles.isEmpty());
    for (const auto& [subject, timed, papers] : {std::tuple{"31", 2, 5}, std::tuple{"32", 2, 0}}) {
        const TestTitleResponseModel ofSubject = run(api.getTestSeries(
            {{"start", "-1"}, {"testseriesid", "301"}, {"userid", "58213"}, {"subject_id", subject}}));
        EXPECT_EQ(ofSubject.testTitles.size(), timed) << subject;
        EXPECT_EQ(ofSubject.testPdf.size() + ofSubject.testSubjective.size(), papers) << subject;
    }

    qputenv("LINDMAR_TEST_PASS_API_ROOT", (platform->origin() + QStringLiteral("/test-pass/")).toUtf8());
    EXPECT_EQ(run(api.getTestpassTests({{"exam_id", "1"}, {"start", "-1"}})).size(), 2);
    const std::optional<TestPassData> testPass = run(api.loadTestPass());
    ASSERT_TRUE(testPass);
    EXPECT_EQ(testPass->courseName, QStringLiteral("Lindmar Test Pass"));
    EXPECT_EQ(testPass->isPaid, 0);
    EXPECT_TRUE(testPass->expiryDate.has_value());

    const VideoRestrictionResponseModel limit = run(api.checkVideoRestriction({{"course_id", "101"}}));
    EXPECT_EQ(limit.data.videoViewsLeft, 4);
    EXPECT_FALSE(limit.data.timeLeft.isEmpty());
}

TEST_F(PlatformFixtures, TheDemoNotificationsAreHistoryEntries)
{
    QNetworkAccessManager network;
    QNetworkReply* reply =
        network.get(QNetworkRequest(QUrl(platform->origin() + QStringLiteral("/documents/notifications"))));
    ASSERT_TRUE(ts::waitFor([reply] { return reply->isFinished(); }));
    const tk::Json notifications = tk::parseJson(reply->readAll());
    reply->deleteLater();
    ASSERT_EQ(notifications.size(), 3u);
    for (const tk::Json& notification : notifications)
        EXPECT_TRUE(run(awaitStored(PushNotification::fromMap(notification))));
    EXPECT_EQ(LocalRepo().getNotifications().size(), 3);
}

TEST_F(PlatformFixtures, APresignedUploadIsTaken)
{
    const std::optional<PresignedUrlData> urls =
        run(api.getFileUploadPathfromPresignedUrl({{"filePath", "doubts/58213/1700000000000.jpg"}}));
    ASSERT_TRUE(urls && urls->presignedUrl && urls->actualUrl);
    EXPECT_TRUE(urls->presignedUrl->startsWith(platform->origin() + QStringLiteral("/upload/")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("doubt.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not really a jpeg");
    file.close();
    EXPECT_EQ(run(api.uploadFile(*urls->presignedUrl, path, *urls->actualUrl, QStringLiteral("image/*"))),
              *urls->actualUrl);
}

} // namespace

TEST_F(PlatformFixtures, TheClassicCourseTreeAndTheCatalogueAreRead)
{
    const auto query = [](std::initializer_list<std::pair<const char*, const char*>> fields) {
        tk::Json made = tk::Json::object();
        for (const auto& [name, value] : fields)
            made[name] = value;
        return made;
    };
    EXPECT_EQ(run(api.getCourseSubjects(query({{"courseid", "102"}}))).size(), 3);
    EXPECT_EQ(run(api.getCourseTopics(query({{"courseid", "102"}, {"subjectid", "31"}}))).size(), 3);
    // A topic of several concepts, of one and of none.
    for (const auto& [topic, count] : {std::pair{"301", 2}, std::pair{"302", 1}, std::pair{"303", 0}}) {
        SCOPED_TRACE(topic);
        EXPECT_EQ(
            run(api.getCourseConcepts(query({{"courseid", "102"}, {"subjectid", "31"}, {"topicid", topic}}))).size(),
            count);
    }
    EXPECT_EQ(run(api.getCourseById(query({{"id", "202"}}))).size(), 1);
    EXPECT_EQ(run(api.getLinkedCourses()).size(), 2);
    EXPECT_EQ(run(api.getAllCourse(tk::Json::object())).size(), 36);
    const QList<AllCourseData> physics = run(api.getAllCourse(query({{"exam_name", "Physics"}})));
    ASSERT_FALSE(physics.isEmpty());
    for (const AllCourseData& course : physics)
        EXPECT_EQ(course.subExamCategory, "Physics");
}

TEST_F(PlatformFixtures, TheFreeClassCatalogueAndTheWorkshopsAreRead)
{
    EXPECT_EQ(run(api.getFreeExam(tk::Json::object())).size(), 3);
    EXPECT_EQ(run(api.getFreeCoursesSubject(tk::Json({{"examid", "41"}}))).size(), 3);
    EXPECT_EQ(run(api.getFreeCoursesTopics(tk::Json({{"subjectid", "411"}, {"examid", "41"}}))).size(), 2);
    const QList<FreeCourseRecordedData> recorded = run(api.getFreeCoursesRecorded(
        tk::Json({{"subjectid", "411"}, {"examid", "41"}, {"topicid", "4111"}, {"start", "-1"}})));
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded.back().materialType, "PDF");
    EXPECT_EQ(run(api.getFreeCoursesLiveUpcoming(tk::Json({{"start", "0"}, {"examid", "41"}}))).size(), 2);
    EXPECT_EQ(run(api.getFreeCoursesLive(tk::Json({{"start", "0"}, {"examid", "41"}, {"type", "1"}}))).size(), 1);
    EXPECT_EQ(run(api.getFreePaidCourse(tk::Json::object())).size(), 2);
    const WorkShopResponse workshops = run(api.getWorkShopList());
    ASSERT_TRUE(workshops.data);
    ASSERT_EQ(workshops.data->size(), 2);
    EXPECT_TRUE(workshops.data->front().description->contains(QStringLiteral("<h3>")));
    EXPECT_EQ(run(api.getWorkShopSessionList(tk::Json({{"workshopId", "72"}}))).size(), 2);
}

TEST_F(PlatformFixtures, TheTestPassApiServesItsOwnCatalogueAndFallsBackToTheAppsApi)
{
    qputenv("LINDMAR_TEST_PASS_API_ROOT", (platform->origin() + QStringLiteral("/test-pass/")).toUtf8());
    const TestPassResponse categories = run(api.loadTestPassCategories());
    ASSERT_EQ(categories.data.size(), 3);
    EXPECT_EQ(categories.data.front().examId, QStringLiteral("1"));
    EXPECT_EQ(run(api.getTestpassTests({{"exam_id", "2"}, {"start", "-1"}})).size(), 2);
    EXPECT_TRUE(run(api.getTestpassTests({{"exam_id", "3"}, {"start", "-1"}})).isEmpty());

    // Switched, the ordinary requests reach the test-pass API's own series,
    // and what it has no file for is answered as the app's API answers it.
    FlavorConfig::instance().baseUrl = settings::testPassApiRoot();
    EXPECT_EQ(run(api.getTestSeriesSubjects({{"testseries_id", "901"}})).size(), 1);
    EXPECT_EQ(
        run(api.getTestSeries({{"start", "-1"}, {"testseriesid", "901"}, {"subject_id", "91"}})).testTitles.size(), 3);
    EXPECT_TRUE(run(api.getTestSeriesById({{"id", "301"}})).has_value());
}

namespace {

// The home area's lists: quick links, featured classes, the search and the
// category save.
TEST_F(PlatformFixtures, TheHomeAreasListsAndTheSearchAreRead)
{
    EXPECT_EQ(run(api.getQuickLink({{"start", "0"}})).size(), 3);
    EXPECT_EQ(run(api.getFeaturedClasses({{"start", "-1"}})).size(), 2);
    tk::Json body = {{"search_term", "NEET"}, {"screen_name", "Dashboard"},
                     {"user_id", "58213"},    {"exam_id", ""},
                     {"course_id", ""},       {"start", "0"}};
    const SearchResponseModel found = run(api.getSearch(std::move(body)));
    ASSERT_TRUE(found.coursesWithFolder);
    EXPECT_EQ(found.coursesWithFolder->size(), 2);
    ASSERT_TRUE(found.testSeries);
    EXPECT_EQ(found.testSeries->size(), 2);
    tk::Json form = {{"app_category", "[1]"}, {"userid", "58213"}};
    tk::Json headers = {{"user-id", "58213"}, {"user_app_category", "[]"}};
    EXPECT_NO_THROW(run(api.updateUserAppCategory(std::move(form), std::move(headers))));
}

} // namespace

// The checkout's answers: the pending purchase, the address, the free
// purchase and the coupon check from files, the gateway orders and
// subscriptions from the platform's order book.
TEST_F(PlatformFixtures, TheCheckoutsRepliesAreRead)
{
    EXPECT_EQ(run(api.postPurchase({{"userid", "58213"}, {"itemid", "202"}, {"transactionid", "0"}})).data, 90412);
    EXPECT_EQ(run(api.savePaymentAddress({{"address", "12 MG Road"}, {"pincode", "411001"}})).data, 5521);
    const CreateOrderResponseModel subscription =
        run(api.createOrder({{"userid", "58213"}, {"itemid", "204"}, {"subscription_plan_id", "plan_1"}}, true));
    ASSERT_TRUE(subscription.subscriptionId);
    EXPECT_TRUE(subscription.subscriptionId->startsWith(u"sub_")) << subscription.subscriptionId->toStdString();
    EXPECT_FALSE(subscription.orderId);
    // The platform reports a subscription under its id, as it does an order.
    const PaymentStatusResponseModel subscribed = run(api.getPaymentStatus(*subscription.subscriptionId));
    ASSERT_TRUE(subscribed.data);
    EXPECT_EQ(subscribed.data->status, PaymentStatus::pending);
    EXPECT_TRUE(run(api.buyCourseForFree(QStringLiteral("206"), QStringLiteral("1"))));
    const DiscountDataModel coupon = run(
        api.applyDiscount({{"coupon_code", " new10"}, {"user_id", "58213"}, {"item_type", "1"}, {"item_id", "202"}}));
    EXPECT_EQ(coupon.percentOff, "10");
    try {
        (void)run(api.applyDiscount({{"coupon_code", "NOPE"}, {"user_id", "58213"}, {"item_type", "1"}}));
        ADD_FAILURE() << "an unknown code was accepted";
    } catch (const CustomException& error) {
        EXPECT_EQ(error.toString(), QStringLiteral("Invalid Coupon"));
    }

    const auto order = [this](const char* itemId) {
        return run(api.createOrder({{"gatewayType", "razorpay"},
                                    {"currency", "INR"},
                                    {"userid", "58213"},
                                    {"itemid", itemId},
                                    {"itemtype", "1"}},
                                   false));
    };
    const CreateOrderResponseModel razorpay = order("202");
    ASSERT_TRUE(razorpay.orderId);
    EXPECT_EQ(razorpay.gateway, PaymentGateway::razorpay);
    EXPECT_FALSE(razorpay.paymentSessionId);
    const CreateOrderResponseModel cashfree = order("203");
    EXPECT_EQ(cashfree.gateway, PaymentGateway::cashfree);
    EXPECT_TRUE(cashfree.paymentSessionId);

    const PaymentStatusResponseModel pending = run(api.getPaymentStatus(*razorpay.orderId));
    ASSERT_TRUE(pending.data);
    EXPECT_EQ(pending.data->status, PaymentStatus::pending);
    EXPECT_EQ(pending.data->itemId, QStringLiteral("202"));
    EXPECT_EQ(pending.data->userId, 58213);
    EXPECT_EQ(run(api.cancelOrder(*razorpay.orderId)).status, 200);
    EXPECT_EQ(run(api.getPaymentStatus(*razorpay.orderId)).data->status, PaymentStatus::cancelled);
}

// Every demo folder course answers the invite-link request with one of the
// three body statuses; the Store walk's course has its link ready.
TEST_F(PlatformFixtures, EachFolderCourseAnswersTheTelegramLinkRequest)
{
    const std::map<std::string, qint64> statuses{{"9101", 409}, {"9111", 404}, {"9121", 200}, {"9122", 404},
                                                 {"9123", 409}, {"9131", 404}, {"9201", 200}};
    for (const auto& [courseId, status] : statuses) {
        const CustomResponseModel answer = run(api.getTelegramLink({{"item_type", "10"}, {"item_id", courseId}}));
        EXPECT_EQ(answer.status, status) << courseId;
        if (status == 200)
            EXPECT_TRUE(answer.data.at("invite_link").get<std::string>().starts_with("https://t.me/+")) << courseId;
    }
}

// The catalogue offers a course for each road of a purchase: plans of both
// kinds, upsell courses, study material, a book, a free course and one sold
// on the website only, in the classic list and among the folder courses.
TEST_F(PlatformFixtures, TheCataloguesCoursesCarryWhatAPurchaseOffers)
{
    std::map<QString, AllCourseData> courses;
    for (const AllCourseData& course : run(api.getAllCourse(tk::Json::object())))
        courses.emplace(courseText(course.id), course);
    for (const AllCourseData& course : run(api.getFolderLevelCourses({{"parent_id", "9011"}})))
        courses.emplace(courseText(course.id), course);
    const auto course = [&courses](const char* id) -> const AllCourseData& {
        return courses.at(QString::fromLatin1(id));
    };

    EXPECT_EQ(course("202").pricingPlans.value_or(QList<PricingPlan>{}).size(), 2);
    ASSERT_EQ(course("202").upsellItems.value_or(QList<UpsellItem>{}).size(), 2);
    EXPECT_EQ(course("202").upsellItems->at(0).upsellId, "71");
    ASSERT_EQ(course("205").subscriptionPlans->size(), 2);
    EXPECT_EQ(course("205").subscriptionPlans->at(1).rzpPlanId, QStringLiteral("plan_demo_yearly"));
    EXPECT_EQ(courseText(course("203").studyMaterialId), QStringLiteral("41"));
    ASSERT_TRUE(course("203").studyMaterial);
    EXPECT_EQ(course("203").studyMaterial->discountPrice, "299");
    EXPECT_EQ(courseText(course("208").bookId), QStringLiteral("61"));
    ASSERT_TRUE(course("208").book);
    EXPECT_EQ(course("208").book->price, "450");
    EXPECT_EQ(courseText(course("211").isSebiFlowEnabled), QStringLiteral("1"));
    EXPECT_EQ(courseText(course("206").price), QStringLiteral("-10"));
    EXPECT_EQ(course("9122").pricingPlans.value_or(QList<PricingPlan>{}).size(), 2);
    EXPECT_EQ(courseText(course("9122").folderWiseCourse), QStringLiteral("1"));
    EXPECT_EQ(courseText(course("9123").price), QStringLiteral("-10"));
    EXPECT_TRUE(course("9123").priceKicker.is_string());
}

// The featured coupons of two courses (and none for the others), a folder
// course sold in instalments, and purchases of each card kind whose
// addresses decipher to this platform's invoice page and demo PDF; the
// signed invoice and a subscription's cancel answer.
TEST_F(PlatformFixtures, TheCouponsInstalmentsAndPurchasesAreRead)
{
    const QList<DiscountDataModel> featured =
        run(api.getDiscountCoupon({{"courseid", "202"}, {"folder_wise_course", "0"}}));
    ASSERT_EQ(featured.size(), 2);
    EXPECT_EQ(featured.at(0).couponCode, "NEW10");
    EXPECT_EQ(run(api.applyDiscount({{"coupon_code", "FLAT300"}, {"item_type", "1"}, {"item_id", "202"}})).flatPrice,
              "300");
    EXPECT_EQ(run(api.getDiscountCoupon({{"courseid", "9201"}, {"folder_wise_course", "1"}})).size(), 1);
    EXPECT_EQ(
        run(api.applyDiscount({{"coupon_code", "DROPPER15"}, {"item_type", "10"}, {"item_id", "9201"}})).percentOff,
        "15");
    EXPECT_TRUE(run(api.getDiscountCoupon({{"courseid", "101"}, {"folder_wise_course", "0"}})).isEmpty());

    const QList<AllCourseData> dropper = run(api.getFolderLevelCourses({{"parent_id", "9002"}}));
    const auto withInstalments = std::find_if(dropper.begin(), dropper.end(),
                                              [](const AllCourseData& c) { return courseText(c.id) == u"9201"; });
    ASSERT_NE(withInstalments, dropper.end());
    EXPECT_EQ(courseText(withInstalments->showemipay), QStringLiteral("1"));
    EXPECT_EQ(withInstalments->installmentplan.value_or(QList<InstallmentPlan>()).size(), 3);

    const std::optional<QList<MyPurchaseDataModel>> all = run(api.getPurchases({{"userid", "58213"}}));
    ASSERT_TRUE(all);
    // The fixture's four, after what an earlier test of this platform
    // bought, which the platform lists first.
    ASSERT_GE(all->size(), 4);
    const QList<MyPurchaseDataModel> fixtureRows = all->mid(all->size() - 4);
    const QList<MyPurchaseDataModel>* purchases = &fixtureRows;
    const MyPurchaseDataModel& folder = purchases->at(0);
    EXPECT_EQ(Security::decrypt(*folder.invoiceUrl), platform->origin() + QStringLiteral("/pages/invoice"));
    EXPECT_EQ(Security::decrypt(*folder.certificateUrl), platform->origin() + QStringLiteral("/media/demo.pdf"));
    EXPECT_EQ(courseText(folder.coursedt->front().extendedValidity), QStringLiteral("6"));
    EXPECT_EQ(purchases->at(1).isInvoiceSigned, QStringLiteral("1"));
    EXPECT_EQ(purchases->at(1).coursedt->front().installmentplan->size(), 3);
    EXPECT_EQ(purchases->at(2).subscriptionStatus, QStringLiteral("ACTIVE"));
    EXPECT_EQ(purchases->at(3).subscriptionStatus, QStringLiteral("CANCELLED"));
    EXPECT_TRUE(purchases->at(3).testseriesdt && !purchases->at(3).coursedt);

    EXPECT_EQ(run(api.generateInvoiceUrl({{"purchaseId", "7002"}})),
              platform->origin() + QStringLiteral("/pages/signed-invoice"));
    EXPECT_EQ(run(api.cancelSubscription({{"item_id", "205"}, {"item_type", "1"}})).status, 200);
}

// The demo OMR test opens as an attempt record, and its answer key has an
// entry for each of its questions.
TEST_F(PlatformFixtures, TheDemoOmrTestAndItsAnswerKeyAreRead)
{
    tk::Json query = tk::Json::object();
    query["id"] = "7102";
    query["userid"] = "58213";
    const TestOmrModel attempt = TestOmrModel::fromPdfData(run(api.getOmrTestById(query)));
    EXPECT_EQ(attempt.questions, QStringLiteral("90"));
    ASSERT_TRUE(attempt.solutionUrl.has_value());
    const TestOmrSolutionModel key = run(api.getOmrSolutionFromUrl(*attempt.solutionUrl));
    ASSERT_TRUE(key.data.has_value());
    EXPECT_EQ(key.data->size(), 90);
    EXPECT_EQ(key.data->back().questionNo, 90);

    // Its instructions, paper and solutions are served, and the maths
    // course's chapter lists it.
    for (const std::optional<QString>& address :
         {attempt.termsUrl, std::optional<QString>(attempt.pdfUrl), attempt.solutionPdf}) {
        ASSERT_TRUE(address && address->startsWith(platform->origin())) << address.value_or(QString()).toStdString();
        const ts::RawAnswer served =
            ts::rawRequest(platform->origin(), "GET", address->mid(platform->origin().size()).toUtf8());
        EXPECT_EQ(served.status, 200) << address->toStdString();
        EXPECT_FALSE(served.body.isEmpty()) << address->toStdString();
    }
    const QList<CourseRecordData> chapter = run(api.getFolderLevelCoursesContent({{"parent_id", "5101"}}));
    EXPECT_TRUE(std::any_of(chapter.begin(), chapter.end(), [](const CourseRecordData& item) {
        return courseText(item.materialType) == u"OMR_TEST" && courseText(item.testTitleId) == u"7102";
    }));
}
