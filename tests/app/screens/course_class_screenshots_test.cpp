// Pictures of a course's overviews, class cards and class lists on the
// loopback fake, answered from the local platform's files, painted on a real
// display for a person to look at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "app/models/home/featured_class_data.h"
#include "app/screens/course_classes/course_live_upcoming.h"
#include "app/screens/course_classes/course_recorded.h"
#include "app/screens/course_classes/video_timetable.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_level_course_over_view_screen.h"
#include "app/screens/folder_courses/hobvarin_folder_course_overview.h"
#include "app/ui/class_cards/caddowmere_live_upcoming_card.h"
#include "app/ui/class_cards/course_recorded_pdf_card.h"
#include "app/ui/class_cards/course_recorded_video_card.h"
#include "app/ui/class_cards/live_tag.h"
#include "app/ui/class_cards/live_upcoming_card.h"
#include "app/ui/class_cards/live_upcoming_card_new.h"
#include "app/ui/class_cards/orlenby_live_upcoming_card.h"
#include "app/ui/class_cards/orlenby_youtube_card.h"
#include "app/ui/class_cards/youtube_card.h"
#include "config/build_tree.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

using ts::FakeReply;

// Reads one stored reply, named by its path below the get folder without ".json", so a slash in
// the name leads into an endpoint's own folder. A file that cannot be opened gives a null Json and
// no failure here; a wrong name therefore shows up only later, as a text that a page never paints.
tk::Json classPlatformFile(const QString& file)
{
    QFile json(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/get/")) + file +
               QStringLiteral(".json"));
    if (!json.open(QIODevice::ReadOnly))
        return nullptr;
    // The placeholders are replaced in the raw text, before parsing, so they are caught in
    // whatever field or depth they stand, without a walk through the tree.
    QString text = QString::fromUtf8(json.readAll()).replace(QStringLiteral("{{ORIGIN}}"), QString());
    // The enciphered links are not opened here; any non-blank text stands.
    text.replace(QRegularExpression(QStringLiteral(R"(\{\{ENCIPHERED:[^}]*\}\})")), QStringLiteral("x"));
    return tk::parseJson(text);
}

// Builds the course record that the three tests share. The keys of `extra` replace or join those
// at the top level, and a nested value is replaced whole, not merged; the default empty object
// changes nothing.
AllCourseData overviewCourse(tk::Json extra = tk::Json::object())
{
    // The price and mrp set the discount that the overview test looks for: (6999 - 3499) / 6999 =
    // 0.50007, shown as 50.01 %. Change either and that text changes too.
    tk::Json course = {{"id", "9201"},
                       {"course_name", "NEET Dropper Batch"},
                       {"is_paid", "0"},
                       {"type", "COURSE"},
                       {"price", "3499"},
                       {"mrp", "6999"},
                       {"price_without_gst", "-1"},
                       {"validity", "12"},
                       {"validity_type", "month"},
                       {"expiry_mode", "0"},
                       {"folder_wise_course", "1"},
                       {"course_thumbnail", ""},
                       {"course_description",
                        "<p>A full year of <b>NEET</b> preparation for droppers:</p><ul><li>Live classes every "
                        "day</li><li>Weekly full tests</li><li>Doubt clinics</li></ul>"}};
    // The extras go in before the parse, so they are read by the same rules as the rest of the
    // record.
    course.update(extra);
    return AllCourseData::fromJson(course);
}

// Gives each test the fake's replies, then two steps: openAt puts a page in a window of a chosen
// size, and settleAndCapture takes its picture. Between the two, a test waits for texts that prove
// the page has its content.
class CourseClassScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addFolderContentScreens(ScreenFactories::shared());
        // For these four the reply file is named just as the endpoint, so one list serves both.
        // The replies are fixed: whatever ids a page sends in its query, it gets the same file.
        for (const char* endpoint :
             {"instructors", "faqs", "purchasedlivecourseclassbytypev2", "livecourseclassbycoursesubtopconceptapiv3"}) {
            const QString name = QString::fromLatin1(endpoint);
            server.on("GET", QStringLiteral("/api/get/") + name, FakeReply::json(classPlatformFile(name)));
        }
        // These two files carry the query in their names, but the fake is given only the path, so
        // the query picks the file here and not at the time of the request.
        server.on("GET", "/api/get/course_class_freecontentv2",
                  FakeReply::json(classPlatformFile(QStringLiteral("course_class_freecontentv2/courseid=9201"))));
        server.on(
            "GET", "/api/get/get_previous_live_videos",
            FakeReply::json(classPlatformFile(QStringLiteral("get_previous_live_videos/course_id=9201&start=0"))));
    }

    // Starts a fresh root on every call, so one test can photograph several pages, each in a
    // window of its own size and with nothing left over from the page before.
    void openAt(QWidget* page, int width, int height)
    {
        start(new QWidget);
        // Sized before the push, so that the page is laid out for its final size from the start.
        window()->resize(width, height);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // The condition is never true, so the wait always runs its full 400 ms and its result means
    // nothing. It gives the page time to finish painting after its texts have been found.
    void settleAndCapture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(400));
        captureWindow(name);
    }
};

// Shows the same course in both designs; the second also gets pricing plans, which the base record
// lacks.
TEST_F(CourseClassScreenshots, BothOverviewDesigns)
{
    openAt(new FolderLevelCourseOverViewScreen(overviewCourse()), 420, 900);
    ASSERT_TRUE(shows(QStringLiteral("Description")));
    // The figure is worked out from the price and mrp of overviewCourse, so finding it proves that
    // both reached the page.
    ASSERT_TRUE(shows(QStringLiteral("50.01 % OFF")));
    settleAndCapture(QStringLiteral("course-overview-default"));

    const tk::Json plan = {{"id", "1"}, {"price", "3499"}, {"mrp", "6999"}, {"validity", "12"}};
    // Three objects in braces become a Json array, while the key and value pair around them
    // becomes an object, so the course gets a list of three equal plans. The window is far taller
    // than the first one, to take in the long page.
    openAt(new HobvarinFolderCourseOverview(overviewCourse({{"pricing_plans", {plan, plan, plan}}})), 460, 2300);
    // One text from each section is waited for before the capture, which keeps a half-loaded page
    // out of the picture.
    ASSERT_TRUE(shows(QStringLiteral("Choose a Plan")));
    ASSERT_TRUE(shows(QStringLiteral("Our Faculties")));
    ASSERT_TRUE(shows(QStringLiteral("Frequently Asked Questions")));
    ASSERT_TRUE(shows(QStringLiteral("Demo: How to Read NCERT Biology")));
    settleAndCapture(QStringLiteral("course-overview-hobvarin"));
}

// Builds the cards straight from parsed records and stacks them in one column, without the screens
// that normally hold them.
TEST_F(CourseClassScreenshots, EachCardDesign)
{
    const tk::Json timetable = classPlatformFile(QStringLiteral("purchasedlivecourseclassbytypev2"))["data"];
    const CourseLiveData live = CourseLiveData::fromJson(timetable[0]);
    CourseLiveData locked = CourseLiveData::fromJson(timetable[1]);
    // Overwritten after the parse, so the locked look does not depend on what the stored file says
    // about the second class.
    locked.isPurchased = "0";
    const tk::Json recorded = classPlatformFile(QStringLiteral("livecourseclassbycoursesubtopconceptapiv3"))["data"];
    FeaturedClassData featured;
    featured.link = QStringLiteral("dQw4w9WgXcQ");
    featured.title = QStringLiteral("Free class: Organic Chemistry in 30 minutes");

    auto* column = new QWidget;
    auto* cards = new QVBoxLayout(column);
    // Each live card design comes as a pair, the first record with true and then the locked one
    // with false, so both states stand one above the other.
    cards->addWidget(new LiveUpcomingCard(live, true));
    cards->addWidget(new LiveUpcomingCard(locked, false));
    cards->addWidget(new LiveUpcomingCardNew(live, true));
    cards->addWidget(new LiveUpcomingCardNew(locked, false));
    cards->addWidget(new CaddowmereLiveUpcomingCard(live, true));
    cards->addWidget(new CaddowmereLiveUpcomingCard(locked, false));
    cards->addWidget(new OrlenbyLiveUpcomingCard(live, true));
    cards->addWidget(new OrlenbyLiveUpcomingCard(locked, false));
    // With an alignment the layout keeps the card at its own preferred width; without one it would
    // be stretched across the column like its neighbours.
    cards->addWidget(new YoutubeCard(featured), 0, Qt::AlignLeft);
    cards->addWidget(new OrlenbyYoutubeCard(featured));
    cards->addWidget(new CourseRecordedVideoCard(
        {.item = CourseRecordData::fromJson(recorded[0]), .course = overviewCourse(), .isFree = true}));
    cards->addWidget(
        new CourseRecordedVideoCard({.item = CourseRecordData::fromJson(recorded[1]), .course = overviewCourse()}));
    cards->addWidget(new CourseRecordedPDFCard({.item = CourseRecordData::fromJson(recorded[2]), .isFree = true}));
    // A copy, so the record of the PDF card above stays as it was. The second PDF card differs in
    // its time and in not being marked free.
    tk::Json later = recorded[2];
    later["strtotime"] = "4102444800";
    cards->addWidget(new CourseRecordedPDFCard({.item = CourseRecordData::fromJson(later)}));
    cards->addWidget(new LiveTag);
    // The stretch takes up the spare height of the window, which would otherwise be shared out
    // among the cards.
    cards->addStretch();
    openAt(column, 460, 2000);
    ASSERT_TRUE(shows(QStringLiteral("Watch Now")));
    settleAndCapture(QStringLiteral("class-cards"));
}

// Photographs four views of three pages, the first page being captured once for each of its two
// tabs.
TEST_F(CourseClassScreenshots, TheLivePagesTabsTheRecordedListAndTheTimetable)
{
    // This file is parsed and handed to the page as its data; no reply is registered for it.
    const CourseLiveUpcomingData data = CourseLiveUpcomingData::fromJson(
        classPlatformFile(QStringLiteral("course_contents_by_live_status/course_id=9201"))["data"]);
    openAt(new CourseLiveUpcoming({.courseId = QStringLiteral("9201"),
                                   .isFolderCourse = true,
                                   .liveUpcomingData = data,
                                   .course = overviewCourse()}),
           420, 800);
    ASSERT_TRUE(shows(QStringLiteral("Live Now: Human Physiology Doubt Clinic")));
    settleAndCapture(QStringLiteral("live-upcoming-tab"));
    // Takes the first stacked widget found in the window, so another one placed ahead of the
    // page's own would be switched instead.
    auto* pages = window()->findChild<QStackedWidget*>();
    ASSERT_TRUE(pages);
    pages->setCurrentIndex(1);
    ASSERT_TRUE(shows(QStringLiteral("Cell Biology — Recorded Live Class 1")));
    settleAndCapture(QStringLiteral("live-previous-sessions-tab"));

    // The ids differ from those of the course passed along, which does no harm here because the
    // fake answers by path alone.
    openAt(new CourseRecorded({.courseId = QStringLiteral("101"),
                               .subjectId = QStringLiteral("3"),
                               .topicId = QStringLiteral("302"),
                               .course = overviewCourse(),
                               .title = QStringLiteral("Kinematics")}),
           420, 900);
    ASSERT_TRUE(shows(QStringLiteral("Kinematics Formula Notes")));
    settleAndCapture(QStringLiteral("course-recorded-list"));

    openAt(new VideoTimetable(QStringLiteral("Live Classes")), 420, 800);
    ASSERT_TRUE(shows(QStringLiteral("Weekly Doubt Hour")));
    settleAndCapture(QStringLiteral("video-timetable"));
}

} // namespace
