// Pictures of the free-class pages, the free course list and the workshop
// pages on the loopback fake, painted on a real display for a person to look
// at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/courses/work_shop.h"
#include "app/screens/courses/free_paid_course.h"
#include "app/screens/free_courses/free_course_recorded.h"
#include "app/screens/free_courses/free_course_topic.h"
#include "app/screens/free_courses/free_courses.h"
#include "app/screens/free_courses/free_courses_exam_card.h"
#include "app/screens/workshop/workshop_details_screen.h"
#include "app/screens/workshop/workshop_screen.h"
#include "config/build_tree.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QFile>

namespace {

using ts::FakeReply;

// The local platform's own answer for `endpoint`.
tk::Json platformFixture(const QString& endpoint)
{
    // The endpoint keeps its own slash, so "get/examslist" reads get/examslist.json below the
    // fixture folder.
    QFile file(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/")) + endpoint +
               QStringLiteral(".json"));
    // A file that does not open gives a null document and no test failure here, so a misspelt
    // endpoint shows up later, when a page waits for text that never comes.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // The origin placeholder is replaced by nothing, so "{{ORIGIN}}/a.png" becomes the bare path
    // "/a.png".
    return tk::parseJson(QString::fromUtf8(file.readAll()).replace(QStringLiteral("{{ORIGIN}}"), QStringLiteral("")));
}

class FreeCourseScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // Each name serves twice, as the route below /api/ and as the path of the fixture file, so
        // the two must stay spelled alike.
        for (const char* endpoint :
             {"get/examslist", "get/youtubeclassstudyapi", "get/youtubeclasstopicapi",
              "get/youtubeclassbyexamsubtopconceptapiv2", "get/live_upcoming_free_course_classv2",
              "get/youtubeclassbyexamandtypev2", "get/freecourselist", "Workshops/listWorkshops",
              "Workshops/listWorkshopSessions"}) {
            const QString name = QString::fromLatin1(endpoint);
            server.on("GET", QStringLiteral("/api/") + name, FakeReply::json(platformFixture(name)));
        }
    }

    void showPage(QWidget* page, const QString& waitFor, const QString& name)
    {
        // Every page starts over on a blank root, so its picture does not depend on the page shown
        // before it.
        start(new QWidget);
        window()->resize(420, 760);
        (void)m_navigator->push(tk::pageRoute(page));
        // A failed assertion leaves just this helper: the picture is skipped, but the calling test
        // goes on to its next page.
        ASSERT_TRUE(shows(waitFor)) << name.toStdString();
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        // The wait before this has a condition that never holds, so it runs its full 300 ms and
        // lets the page settle after its text first appears.
        captureWindow(name);
    }

    static WorkShop workshopAt(int index)
    {
        // The index counts from zero in the fixture's "data" list. The tests ask for 0 and 1, so
        // the fixture needs at least two workshops.
        return WorkShop::fromJson(platformFixture(QStringLiteral("Workshops/listWorkshops"))["data"][index]);
    }
};

TEST_F(FreeCourseScreenshots, FreeClassPages)
{
    showPage(new FreeCourses(QStringLiteral("Free Classes"), true), QStringLiteral("JEE Main"),
             QStringLiteral("free-courses"));
    // The exam is read from the same fixture the server answers with, so the ids handed to the
    // deeper pages agree with the replies they get.
    const FreeCoursesExamData jee = FreeCoursesExamData::fromJson(platformFixture("get/examslist")["data"][0]);
    auto* examPage = freeCourseExamPage(jee, true, true);
    showPage(examPage, QStringLiteral("Free Doubt Session: Kinematics"), QStringLiteral("free-course-live-upcoming"));
    // The tab is switched on the page already open. Going through showPage would start afresh and
    // lose it, so the wait and the capture are repeated by hand.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Recorded")));
    ASSERT_TRUE(shows(QStringLiteral("Chemistry")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    captureWindow(QStringLiteral("free-course-subject"));

    const FreeCourseSubjectData physics =
        FreeCourseSubjectData::fromJson(platformFixture("get/youtubeclassstudyapi")["data"][0]);
    showPage(new FreeCourseTopic(physics, jee.id), QStringLiteral("Laws of Motion"),
             QStringLiteral("free-course-topic"));
    const FreeCourseTopicData units =
        FreeCourseTopicData::fromJson(platformFixture("get/youtubeclasstopicapi")["data"][0]);
    // The recorded page needs ids from all three levels: the unit record, the exam's id and the
    // subject's id.
    showPage(new FreeCourseRecorded(units, jee.id, physics.subjectid),
             QStringLiteral("Significant Figures in Practice"), QStringLiteral("free-course-recorded"));
    showPage(new FreePaidCourse(QStringLiteral("Free Courses")), QStringLiteral("Free Courses"),
             QStringLiteral("free-paid-course"));
}

TEST_F(FreeCourseScreenshots, WorkshopPages)
{
    showPage(new WorkshopScreen(QStringLiteral("Workshops")), QStringLiteral("Exam Strategy Masterclass"),
             QStringLiteral("workshop-screen"));
    // The same screen is pictured in two states: the first workshop offers "Buy Now", the second
    // lists its sessions.
    showPage(new WorkshopDetailsScreen(workshopAt(0)), QStringLiteral("Buy Now"), QStringLiteral("workshop-details"));
    showPage(new WorkshopDetailsScreen(workshopAt(1)), QStringLiteral("Session 2: Laws of Motion"),
             QStringLiteral("workshop-sessions"));
}

} // namespace
