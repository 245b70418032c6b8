// Pictures of the folder catalogue, its cards and the folder course screen
// on the loopback fake, answered from the local platform's files, painted on
// a real display for a person to look at (LINDMAR_SCREENSHOT_DIR keeps them).

#include "app/models/courses/all_course_data.h"
#include "app/screens/folder_courses/category_wise_folder_courses_screen.h"
#include "app/screens/folder_courses/filter_folder_courses_screen.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_course_by_id.h"
#include "app/screens/folder_courses/folder_course_screens.h"
#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/screens/folder_courses/free_folder_courses_screen.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/hobvarin_folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/orlenby_folder_level_course_tile.h"
#include "config/build_tree.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using ts::FakeReply;

// The local platform's answer in `file` (a path under fixtures/api/).
tk::Json platformFile(const QString& file)
{
    // `file` carries the endpoint and, where there is one, the query value, without the extension:
    // "get/folder_courses/parent_id=9011" opens parent_id=9011.json in the get/folder_courses
    // folder of the fixtures.
    QFile json(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/")) + file +
               QStringLiteral(".json"));
    // A file that cannot be opened gives a null Json instead of a failure, because perValue reads
    // null as "no answer for this value".
    if (!json.open(QIODevice::ReadOnly))
        return nullptr;
    // Each {{ORIGIN}} is cut out of the text before parsing, so "{{ORIGIN}}/a.png" is left as
    // "/a.png".
    return tk::parseJson(QString::fromUtf8(json.readAll()).replace(QStringLiteral("{{ORIGIN}}"), QString()));
}

// The platform's answer per value of `field`, as the platform picks it.
ts::FakeHttpServer::Responder perValue(const QString& endpoint, const QString& field)
{
    // The lambda runs at each request, after perValue has returned, so it holds its own copies of
    // both strings.
    return [endpoint, field](const ts::RecordedRequest& request) {
        const QString value = request.queryValue(field).value_or(QString());
        // With the field parent_id, a request for parent_id=9011 tries the file of that value
        // first and falls back to the endpoint's plain file when there is none. A request without
        // the field counts as an empty value and tries "parent_id=".
        tk::Json reply = platformFile(endpoint + u'/' + field + u'=' + value);
        return FakeReply::json(reply.is_null() ? platformFile(endpoint) : reply);
    };
}

class FolderCourseScreenshots : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base fixture's own set-up has to be
        // called by hand.
        AppRootTest::SetUp();
        addFolderCourseScreens(ScreenFactories::shared());
        // The course screen's "Tests" tab.
        addTestSeriesScreens(ScreenFactories::shared());
        addFolderContentScreens(ScreenFactories::shared());
        server.on("GET", "/api/get/folder_courses", perValue("get/folder_courses", "parent_id"));
        server.on("GET", "/api/get/parent_folder_courses", perValue("get/parent_folder_courses", "current_folder_id"));
        server.on("GET", "/api/get/courselistnewv2", perValue("get/courselistnewv2", "exam_id"));
        server.on("GET", "/api/get/coursenew_by_idv2", perValue("get/coursenew_by_idv2", "id"));
        // These endpoints give one answer whatever the query says. Their files are read once here,
        // while those behind perValue are read again at each request.
        for (const char* endpoint : {"get/freecourselistnew", "get/course_contents_by_live_status",
                                     "get/coursecategories", "get/get_sub_folder_courses"}) {
            const QString name = QString::fromLatin1(endpoint);
            server.on("GET", QStringLiteral("/api/") + name, FakeReply::json(platformFile(name)));
        }
    }

    void showPage(QWidget* page, const QString& waitFor, const QString& name)
    {
        // The page is pushed over a blank root widget, and each call starts again with a new root,
        // so one test can take several pictures in turn.
        start(new QWidget);
        window()->resize(420, 760);
        (void)m_navigator->push(tk::pageRoute(page));
        // A failed ASSERT returns from showPage alone, so the calling test goes on to its next
        // picture. Once the text is there, a wait on a condition that stays false lets another 300
        // ms pass before the capture.
        ASSERT_TRUE(shows(waitFor)) << name.toStdString();
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        captureWindow(name);
    }

    static AllCourseData platformCourse(const char* level, int index)
    {
        // `level` is the parent_id value in the file name and `index` counts from zero in its
        // "data" array: ("9011", 1) is the second course of level 9011. The order of courses in
        // the fixture therefore decides which one a test gets.
        return AllCourseData::fromJson(
            platformFile(QStringLiteral("get/folder_courses/parent_id=") + QString::fromLatin1(level))["data"][index]);
    }
};

TEST_F(FolderCourseScreenshots, CatalogueScreens)
{
    // The awaited text differs from the title passed in, so the title alone does not end the wait.
    // The same holds for the next three pictures.
    showPage(new FolderLevelCoursesScreen({.title = QStringLiteral("Folder Level Courses")}),
             QStringLiteral("Engineering Entrance"), QStringLiteral("folder-catalogue-top"));
    showPage(new FolderLevelCoursesScreen({.folderId = QStringLiteral("9011"),
                                           .parentId = QStringLiteral("9001"),
                                           .title = QStringLiteral("JEE Main")}),
             QStringLiteral("JEE Main Test Series"), QStringLiteral("folder-catalogue-level"));
    showPage(new FilterFolderCoursesScreen({.examId = QStringLiteral("10"), .title = QStringLiteral("NEET 2027")}),
             QStringLiteral("NEET Dropper Batch"), QStringLiteral("folder-catalogue-category"));
    showPage(new FreeFolderCoursesScreen(QStringLiteral("Free Courses")), QStringLiteral("JEE Main Free Starter"),
             QStringLiteral("folder-catalogue-free"));
    showPage(new CategoryWiseFolderCoursesScreen(QStringLiteral("Courses by Exam")), QStringLiteral("Courses by Exam"),
             QStringLiteral("folder-catalogue-by-category"));
    showPage(new FolderCourseById(QStringLiteral("404")), QStringLiteral("Uh Oh!"),
             QStringLiteral("folder-course-by-unknown-id"));
}

TEST_F(FolderCourseScreenshots, Cards)
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("gallery"));
    // The #gallery selector matches the column's object name, so the grey background is not handed
    // down to the cards inside it.
    column->setStyleSheet(QStringLiteral("#gallery { background: #F5F5F5; }"));
    auto* cards = new QVBoxLayout(column);
    cards->setSpacing(12);
    const AllCourseData foundation = platformCourse("-1", 2);
    const AllCourseData testSeries = platformCourse("9011", 1);
    // A copy of the same course, changed in flag and name alone, so the two Hobvarin cards differ
    // by nothing else in their data.
    AllCourseData offline = testSeries;
    offline.offlineFlag = "1";
    offline.courseName = "JEE Main Classroom — Evening Batch";
    cards->addWidget(new FolderLevelCourseTile({.course = foundation}));
    cards->addWidget(new FolderLevelCourseTile({.course = testSeries}));
    cards->addWidget(new OrlenbyFolderLevelCourseTile(testSeries, QStringLiteral("-1")));
    cards->addWidget(new HobvarinFolderLevelCourseTile(testSeries, QStringLiteral("-1")));
    cards->addWidget(new HobvarinFolderLevelCourseTile(offline, QStringLiteral("-1")));
    // The stretch takes up the spare height, so the cards stay together at the top.
    cards->addStretch();
    auto* scroll = new QScrollArea;
    // Lets the column follow the width of the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);
    start(new QWidget);
    window()->resize(420, 1900);
    (void)m_navigator->push(tk::pageRoute(scroll));
    ASSERT_TRUE(shows(QStringLiteral("BOOK A SEAT")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    captureWindow(QStringLiteral("folder-course-cards"));
}

TEST_F(FolderCourseScreenshots, CourseScreens)
{
    showPage(new FolderLevelCoursesDetailScreen(platformCourse("9011", 0)), QStringLiteral("Tests"),
             QStringLiteral("folder-course-with-tabs"));
    AllCourseData overviewOnly = platformCourse("9011", 1);
    // The switch is set on the parsed copy, which leaves the fixture file as it is for the other
    // tests.
    overviewOnly.enableTabsControl = "1";
    showPage(new FolderLevelCoursesDetailScreen(overviewOnly), QStringLiteral("JEE Main Test Series"),
             QStringLiteral("folder-course-one-tab"));
}

TEST_F(FolderCourseScreenshots, TheTelegramBannerAboveTheTabs)
{
    // Registered here and not in SetUp, so the banner's answer belongs to this test. The file is
    // fixed, whatever item the screen asks about. The course is the one CourseScreens shows first,
    // which makes the two pictures comparable.
    server.on("GET", "/api/telegram/fetchTelegramLink",
              FakeReply::json(platformFile(QStringLiteral("telegram/fetchTelegramLink/item_id=9121&item_type=10"))));
    showPage(new FolderLevelCoursesDetailScreen(platformCourse("9011", 0)), QStringLiteral("Join our Telegram Group"),
             QStringLiteral("folder-course-telegram-banner"));
}

} // namespace
