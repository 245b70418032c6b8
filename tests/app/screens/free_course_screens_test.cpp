// The free-class screens and the free course list on the offscreen
// platform against the loopback fake.

#include "app/config/placeholder_screen.h"
#include "app/config/screen_factories.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/free_paid_course.h"
#include "app/screens/free_courses/free_course_actions.h"
#include "app/screens/free_courses/free_course_recorded.h"
#include "app/screens/free_courses/free_course_recorded_card.h"
#include "app/screens/free_courses/free_courses.h"
#include "app/screens/free_courses/free_courses_exam_card.h"
#include "app/screens/free_courses/free_courses_live_upcoming_card.h"
#include "app/ui/class_cards/course_recorded_pdf_card.h"
#include "app/ui/no_data.h"
#include "platform/player/video_controller_factory.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/players/fake_video_controller.h"
#include "tests/app/screens/app_root_fixture.h"

namespace {

using ts::FakeReply;

tk::Json exam(const char* id, const char* name, int videos)
{
    // `videos` goes in as a number while the other values are strings. It is the value the exam
    // page test varies: 6 gets an exam listed, 0 keeps it out.
    return {{"id", id},        {"exam_name", name},   {"exam_category", "Engineering"},
            {"exam_logo", ""}, {"sortingparam", "1"}, {"totalvideos", videos}};
}

tk::Json classItem(const char* id, const char* title, const char* materialType, const char* liveStatus,
                   const char* ypdfLink = "")
{
    // The items share one exam, subject, topic and date, so tests tell them apart by title,
    // material type and live status. In the exam page test, live_status "1" gives a live card and
    // "0" an upcoming one.
    return {{"id", id},
            {"Title", title},
            {"material_type", materialType},
            {"file_link", ""},
            {"thumbnail", ""},
            {"live_status", liveStatus},
            {"exam_id", "41"},
            {"subject", "1"},
            {"topic", "2"},
            {"concept", ""},
            {"section", ""},
            {"date_and_time", "18 Dec 2026 17:30"},
            {"download_link", ""},
            {"recording_schedule", ""},
            {"ypdf_link", ypdfLink},
            {"ypdf_link2", ""},
            {"save_flag", "0"}};
}

tk::Json classReply(tk::Json data)
{
    // "total" stays 1 however many items `data` holds, even for an empty array, so it cannot be
    // used to check a count.
    return {{"status", 200}, {"msg", "ok"}, {"data", std::move(data)}, {"message", "ok"}, {"total", 1}};
}

class FreeCourseScreens : public fixture::AppRootTest {
protected:
    void open(QWidget* page)
    {
        // Each call starts over with a blank root and pushes the page above it, so the navigator
        // then holds two routes. WatchOpensThePlayerTheLinkCallsFor relies on that number to see
        // that nothing was opened.
        start(new QWidget);
        window()->resize(420, 1400);
        (void)m_navigator->push(tk::pageRoute(page));
    }
};

TEST_F(FreeCourseScreens, TheExamPageListsExamsWithVideosOrFollowsItsTitle)
{
    // Two exams that differ in their video count: JEE Main has 6 and should be listed, CUET has 0
    // and should be left out.
    server.on("GET", "/api/get/examslist",
              FakeReply::json({{"message", "ok"},
                               {"status", 200},
                               {"data", tk::Json::array({exam("41", "JEE Main", 6), exam("43", "CUET", 0)})}}));
    open(new FreeCourses(QStringLiteral("Featured Classes"), true));
    ASSERT_TRUE(shows(QStringLiteral("JEE Main")));
    // This text comes from exam_category, not from the exam's name.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Engineering")));
    // Checked after JEE Main has appeared. Both exams come in the same answer, so CUET's absence
    // cannot just mean that the list is still loading.
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("CUET")));

    // Every exam without videos: an empty list, not the empty-state panel.
    server.on(
        "GET", "/api/get/examslist",
        FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array({exam("43", "CUET", 0)})}}));
    open(new FreeCourses(QStringLiteral("Featured Classes"), true));
    // An empty list puts up no text to wait for, so the test waits for the request instead. The
    // server still counts the first page's request, hence 2. The short pause after it gives the
    // answer time to reach the page before the checks for absence.
    ASSERT_TRUE(ts::waitFor([this] { return server.requestsTo(u"/api/get/examslist").size() == 2; }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(window()->findChild<NoData*>(), nullptr);
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("CUET")));

    // The text awaited below is the "message" of the reply body, so an error status must not stop
    // the page from reading the body.
    server.on("GET", "/api/get/examslist", FakeReply::json({{"message", "Server is down"}}, 500));
    open(new FreeCourses(QStringLiteral("Featured Classes"), true));
    EXPECT_TRUE(shows(QStringLiteral("Server is down")));
}

// An exam's page holds the tabs its switches keep; the live tabs share the
// app-wide controller, the recorded one asks for the exam's subjects.
TEST_F(FreeCourseScreens, AnExamOpensItsTabsAndTheLiveTabsShowTheirLists)
{
    // One live item with a PDF link and one upcoming item without: together they cover the button
    // texts and the date line checked below.
    server.on("GET", "/api/get/live_upcoming_free_course_classv2",
              FakeReply::json(classReply(tk::Json::array({classItem("1", "Kinematics live", "VIDEO", "1", "x:y"),
                                                          classItem("2", "Newton upcoming", "VIDEO", "0")}))));
    // Both replies are empty. The first one leads to the empty-state panel when the "Live" tab is
    // opened.
    server.on("GET", "/api/get/youtubeclassbyexamandtypev2", FakeReply::json(classReply(tk::Json::array())));
    server.on("GET", "/api/get/youtubeclassstudyapi", FakeReply::json(classReply(tk::Json::array())));
    const FreeCoursesExamData jee = FreeCoursesExamData::fromJson(exam("41", "JEE Main", 6));
    // The first switch keeps the live tabs, as the second half of the test shows by passing false
    // for it.
    open(freeCourseExamPage(jee, true, true));
    ASSERT_TRUE(shows(QStringLiteral("Kinematics live")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live and Upcoming")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Recorded")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live")));
    // Live: "Watch " and, with a PDF, "View PDF"; upcoming: when, no button.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Watch ")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("View PDF")));
    // The date is shown just as the server sent it in date_and_time, behind "Live at ".
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Live at 18 Dec 2026 17:30")));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Live")));
    // Unlike the exam list, a live tab with an empty answer does put up the NoData panel.
    EXPECT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));
    // Exactly one request: opening the tab must not load its list twice.
    EXPECT_EQ(server.requestsTo(u"/api/get/youtubeclassbyexamandtypev2").size(), 1);
    // The subjects have been asked for by now although the test does not tap "Recorded". The query
    // holds the exam id and nothing else.
    EXPECT_EQ(server.requestsTo(u"/api/get/youtubeclassstudyapi").front().query, (ts::QueryItems{{"examid", "41"}}));

    // Without the live switch only "Recorded" is left.
    open(freeCourseExamPage(jee, false, true));
    // Waiting for the tab that stays makes sure the page is built before the other one is checked
    // as absent.
    ASSERT_TRUE(shows(QStringLiteral("Recorded")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Live and Upcoming")));
}

// "PDF" exactly goes to the PDF card, anything else to the video card.
TEST_F(FreeCourseScreens, RecordedItemsPickTheirCardByTheExactMaterialType)
{
    // The lower-case "pdf" item is the one that matters. It must count as a video, which gives two
    // video cards and one PDF card; a comparison that ignored case would give one and two.
    server.on("GET", "/api/get/youtubeclassbyexamsubtopconceptapiv2",
              FakeReply::json(classReply(tk::Json::array({classItem("1", "Video class", "VIDEO", "0"),
                                                          classItem("2", "Lower-case pdf", "pdf", "0"),
                                                          classItem("3", "Chapter notes", "PDF", "0")}))));
    FreeCourseTopicData topic;
    topic.topicid = QStringLiteral("9");
    // The exam id comes before the subject id here. The different values 41, 5 and 9 make a mix-up
    // visible in the query checked at the end.
    open(new FreeCourseRecorded(topic, QStringLiteral("41"), QStringLiteral("5")));
    ASSERT_TRUE(shows(QStringLiteral("Lower-case pdf")));
    EXPECT_EQ(window()->findChildren<FreeCourseRecordedCard*>().size(), 2);
    EXPECT_EQ(window()->findChildren<CourseRecordedPDFCard*>().size(), 1);
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Chapter notes")));
    // The query also has to match in its order, and "start" is sent as "-1" on this first load.
    EXPECT_EQ(server.requestsTo(u"/api/get/youtubeclassbyexamsubtopconceptapiv2").front().query,
              (ts::QueryItems{{"subjectid", "5"}, {"examid", "41"}, {"topicid", "9"}, {"start", "-1"}}));
}

// What a class card opens by its deciphered link; a link that does not
// decipher opens nothing.
TEST_F(FreeCourseScreens, WatchOpensThePlayerTheLinkCallsFor)
{
    EXPECT_TRUE(free_course_actions::isVimeoLink(QStringLiteral("https://player.vimeo.com/video/1")));
    EXPECT_FALSE(free_course_actions::isVimeoLink(QStringLiteral("https://youtu.be/abc")));
    // A failed decipher gives no value at all, which callers can tell apart from an empty link.
    EXPECT_EQ(free_course_actions::decipheredLink(QStringLiteral("not enciphered")), std::nullopt);
    // Without a thumbnail the picture comes from the enciphered link. A bare YouTube id becomes
    // that video's thumbnail address, while a full address, as in the next check, is used
    // unchanged.
    EXPECT_EQ(free_course_actions::cardPicture(QString(), samples::enciphered(QStringLiteral("dQw4w9WgXcQ"))),
              UIHelper::getThumbnail(QStringLiteral("dQw4w9WgXcQ")));
    EXPECT_EQ(
        free_course_actions::cardPicture(QString(), samples::enciphered(QStringLiteral("https://a.example/p.png"))),
        QStringLiteral("https://a.example/p.png"));
    // A thumbnail that is given is used as it stands, with no link needed.
    EXPECT_EQ(free_course_actions::cardPicture(QStringLiteral("https://b.example/t.png"), QString()),
              QStringLiteral("https://b.example/t.png"));

    // Each row gives the two links of one class and the name of the route expected on top. The
    // first row leaves file_link empty so that download_link decides; in the last, both give
    // nothing to play.
    const struct {
        const char* name;
        QString fileLink;
        QString downloadLink;
        // The page the tap leaves on top; none when nothing opens.
        const char* opened;
    } cases[] = {
        {"no video link plays the hosted file", QString(),
         samples::enciphered(QStringLiteral("https://cdn.example/v.mp4")), "RecordedVideoPlayer"},
        {"a YouTube link", samples::enciphered(QStringLiteral("https://youtu.be/abc")), QString(), "PlayerOneYoutube"},
        {"a link that does not decipher", QStringLiteral("garbage"), QString(), nullptr},
    };
    // The recorded player plays nothing here, and the video-platform page,
    // which needs a web view, stands in as a plain page of its name.
    player::setVideoControllerFactory(
        [](const player::VideoSource& source) { return std::make_unique<ts::FakeVideoController>(source); });
    // The registry is shared beyond this test, so its contents are saved before the YouTube page
    // is replaced and put back after the loop.
    const auto registered = ScreenFactories::shared().factories();
    ScreenFactories::shared().add(ScreenId::PlayerOneYoutube, [](const ScreenRequest& request) {
        return new PlaceholderScreen(screenName(request.id));
    });
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Every case starts from a new item and overwrites its two links, so nothing carries over
        // from the row before.
        tk::Json item = classItem("1", "A class", "VIDEO", "1");
        item["file_link"] = testCase.fileLink;
        item["download_link"] = testCase.downloadLink;
        auto* page = new QWidget;
        open(page);
        // The action is called directly, without a tap on a card, so the test first waits until
        // the page it starts from is on screen.
        ASSERT_TRUE(ts::waitFor([page] { return page->isVisible(); }));
        free_course_actions::watchRecorded(page, FreeCourseRecordedData::fromJson(item));
        // A player arrives as a further route, so its name is awaited at the end of the list. With
        // nothing to open, the count must still be two: the blank root and the page.
        if (testCase.opened)
            EXPECT_TRUE(ts::waitFor([&] { return routeNames().constLast() == QLatin1String(testCase.opened); }));
        else
            EXPECT_EQ(m_navigator->routes().size(), 2u);
    }
    // The registry gets its saved factories back, and the empty function takes away the fake video
    // controller, so neither reaches later tests.
    ScreenFactories::shared().restore(registered);
    player::setVideoControllerFactory({});
}

TEST_F(FreeCourseScreens, TheFreeCourseListShowsCatalogueCardsAndKeepsThemForTheNextVisit)
{
    tk::Json course = samples::courseJson();
    course["course_name"] = "Free Foundation Course";
    // The price is replaced as well as the name, and the card must still be listed with a negative
    // price.
    course["price"] = "-10";
    server.on("GET", "/api/get/freecourselist",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array({course})}}));
    open(new FreePaidCourse(QStringLiteral("Free Courses")));
    ASSERT_TRUE(shows(QStringLiteral("Free Foundation Course")));
    EXPECT_EQ(window()->findChildren<AllCourseCard*>().size(), 1);

    // The next visit loads again and shows the new answer.
    server.on("GET", "/api/get/freecourselist",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array()}})
                  .delayedBy(std::chrono::milliseconds(300)));
    (void)m_navigator->push(tk::pageRoute(new FreePaidCourse(QStringLiteral("Free Courses"))));
    // The second page is pushed without a new start, so the first one stays beneath it in the same
    // navigator. That one had a course to show, so the panel found here comes from the second
    // visit's empty answer, which the server holds back for 300 ms.
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));
}

} // namespace
