// The catalogue: My Courses and the batches, the free classes and the
// workshops, the Store's folder tree, a folder course's overview, content
// and class lists, and the timetable.

#include "tests/e2e/e2e_fixture.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

using E2eStartup = E2eFixture;

// The student's courses on Home's "My Courses" tab, a classic course walked
// down from its subjects to a topic's concepts and back, then, by Home's "My
// Courses" tile, the batches page and a catalogue course's details.
TEST_F(E2eStartup, MyCoursesWalkDownAClassicCourseAndIntoCourseDetails)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const ::testing::AssertionResult listed = openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation"));
    screenshot(QStringLiteral("08-my-courses"));
    ASSERT_TRUE(listed) << "my courses did not show the purchased courses";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("JEE Main 2027 — Complete Mathematics")));
    for (const auto& [course, picture] : {std::pair{"NEET 2027 — Physics Foundation", "/media/course-102.png"},
                                          std::pair{"JEE Main 2027 — Complete Mathematics", "/media/course-101.png"}})
        EXPECT_TRUE(rowShowsPicture(QString::fromUtf8(course), QString::fromLatin1(picture)));

    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    const bool subjects = waitForText(QStringLiteral("Chemistry"));
    screenshot(QStringLiteral("09-course-subjects"));
    ASSERT_TRUE(subjects) << "the course's tab page showed no subjects";
    QTabBar* courseTabs = shownTabBarWith(QStringLiteral("Recorded"));
    ASSERT_TRUE(courseTabs);
    EXPECT_EQ(courseTabs->tabText(0), QStringLiteral("Recorded"));

    // The classic course's live tab lists its live and upcoming classes.
    ASSERT_EQ(courseTabs->tabText(1), QStringLiteral("Live"));
    QTest::mouseClick(courseTabs, Qt::LeftButton, {}, courseTabs->tabRect(1).center());
    const bool live = waitForText(QStringLiteral("Live Now: Rotational Motion Doubt Clinic")) &&
                      waitForText(QStringLiteral("Gravitation Revision Class"));
    screenshot(QStringLiteral("09-course-live-upcoming"));
    ASSERT_TRUE(live) << "the classic course's live tab listed no classes";
    QTest::mouseClick(courseTabs, Qt::LeftButton, {}, courseTabs->tabRect(0).center());
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    const bool topics = waitForText(QStringLiteral("Kinematics"));
    screenshot(QStringLiteral("10-course-topics"));
    ASSERT_TRUE(topics) << "the subject's topics did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Select Topic")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurement")));
    const bool concepts = waitForText(QStringLiteral("Significant figures"));
    screenshot(QStringLiteral("11-topic-concepts"));
    ASSERT_TRUE(concepts) << "a topic of two concepts did not open its concepts";

    // Back to My Courses, one page at a time.
    for (const char* shown : {"Kinematics", "Chemistry", "NEET 2027 — Physics Foundation"}) {
        pressBack();
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown))) << "back did not return to " << shown;
    }

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Home")));
    ASSERT_TRUE(tapTile(QStringLiteral("My Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("Batches")));
    QTabBar* batchTabs = shownTabBarWith(QStringLiteral("All Batches"));
    ASSERT_TRUE(batchTabs);
    // The bought courses first, under "My Batches".
    EXPECT_EQ(batchTabs->tabText(0), QStringLiteral("My Batches"));
    EXPECT_TRUE(waitForText(QStringLiteral("NEET 2027 — Physics Foundation")));
    tapTabOf(batchTabs, QStringLiteral("All Batches"));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main 2026 — Crash Course")));
    screenshot(QStringLiteral("12-all-batches"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Details")));
    const bool details = waitForText(QStringLiteral("Buy Now"));
    screenshot(QStringLiteral("13-course-details"));
    ASSERT_TRUE(details) << "the course's details did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹4499")));
    pressBack();
    EXPECT_TRUE(waitForText(QStringLiteral("JEE Main 2026 — Crash Course")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Buy Now")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// Home's "Free Courses" tile: the free-class catalogue down to a topic's
// recorded classes; then, where the institute's settings list a workshops
// tile, the workshops and one's details.
TEST_F(E2eStartup, FreeClassesWalkDownAnExamAndAWorkshopShowsItsDetails)
{
    startAppWithTile(QStringLiteral("Workshops"), QStringLiteral("WORKSHOP"), ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Free Courses")));
    const bool exams = waitForText(QStringLiteral("JEE Main"));
    screenshot(QStringLiteral("30-free-classes"));
    ASSERT_TRUE(exams) << "the free-class catalogue showed no exams";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("CUET")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    const bool live = waitForText(QStringLiteral("Free Doubt Session: Kinematics"));
    screenshot(QStringLiteral("31-free-exam-live"));
    ASSERT_TRUE(live) << "the exam's live and upcoming classes did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live at 18 Dec 2026 17:30")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Recorded")));
    ASSERT_TRUE(waitForText(QStringLiteral("Chemistry"))) << "the exam's subjects did not show";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Select Chapter")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurements")));
    const bool recorded = waitForText(QStringLiteral("Significant Figures in Practice"));
    screenshot(QStringLiteral("32-free-recorded"));
    ASSERT_TRUE(recorded) << "the topic's recorded classes did not show";

    for (const char* shown : {"Units and Measurements", "Chemistry", "JEE Main", "Hello, Aarav Sharma"}) {
        pressBack();
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown), ts::TextMatch::Contains))
            << "back did not return to " << shown;
    }

    const RoadTimer workshopsRoad("the workshops tile to its list");
    ASSERT_TRUE(tapTile(QStringLiteral("Workshops")));
    ASSERT_TRUE(
        waitForText(QStringLiteral("Exam Strategy Masterclass"), ts::TextMatch::Exact, kStartTimeout, &workshopsRoad));
    EXPECT_TRUE(rowShowsPicture(QStringLiteral("Exam Strategy Masterclass"), QStringLiteral("/media/banner-2.png")));
    screenshot(QStringLiteral("33-workshops"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("₹ 499")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Weekly Problem Solving Circle")));
    QWidget* card = ts::findWidget(m_window.get(), QStringLiteral("Exam Strategy Masterclass"));
    while (card && card->objectName() != u"WorkshopCard")
        card = card->parentWidget();
    ASSERT_TRUE(card);
    ASSERT_TRUE(ts::clickText(card, QStringLiteral("View")));
    const bool details = waitForText(QStringLiteral("Buy Now"));
    screenshot(QStringLiteral("34-workshop-details"));
    ASSERT_TRUE(details) << "the workshop's details did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("1hr per session")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("50% Off")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// The Store tab's catalogue down the platform's folder tree: a folder opens
// over Home, its sub-folder takes its place, and a bought course of the third
// level opens its tab set; back climbs the tree a level at a time to its top
// and then to the Store.
TEST_F(E2eStartup, TheStoreWalksDownTheFolderTreeToACoursesTabsAndBackUp)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    const bool top = waitForText(QStringLiteral("Engineering Entrance"));
    screenshot(QStringLiteral("35-store-folder-tree"));
    ASSERT_TRUE(top) << "the Store tab listed no folders";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Crash Course 2026"))) << "the folder did not open";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    const bool third = waitForText(QStringLiteral("JEE Main Complete Batch"));
    screenshot(QStringLiteral("36-folder-tree-third-level"));
    ASSERT_TRUE(third) << "the sub-folder did not open";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("JEE Main Test Series")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Crash Course 2026"))) << "the level above stays";

    const RoadTimer detailsRoad("a Store course's row to its course screen");
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main Complete Batch")));
    // The platform's configuration names the tabs; the course's own lecture
    // course follows them.
    const bool tabSet = ts::waitFor(
        [this] {
            const auto* body = m_window->findChild<QWidget*>(QStringLiteral("FolderCourseDetailsBody"));
            return body && body->isVisible() && ts::showsText(m_window.get(), QStringLiteral("Lecture 1"));
        },
        kStartTimeout);
    detailsRoad.ready();
    settle();
    screenshot(QStringLiteral("37-folder-course-tab-set"));
    ASSERT_TRUE(tabSet) << "the bought course did not open its tab set";
    for (const char* tab : {"Live", "Content", "Tests"})
        EXPECT_TRUE(ts::showsText(m_window.get(), QString::fromLatin1(tab))) << tab;
    // The course comes with a Telegram group: its invite strip sits above the
    // tab set (not tapped here, as that hands the link to the desktop).
    const bool banner = waitForText(QStringLiteral("Join our Telegram Group"));
    screenshot(QStringLiteral("37-folder-course-telegram-banner"));
    ASSERT_TRUE(banner) << "no Telegram invite above the tabs";
    const QWidget* strip = m_window->findChild<QWidget*>(QStringLiteral("TelegramLinkReminderWidget"));
    const QWidget* firstTab = ts::findWidget<QWidget>(m_window.get(), QStringLiteral("Live"));
    ASSERT_TRUE(strip && firstTab);
    EXPECT_LT(strip->mapTo(m_window.get(), QPoint(0, strip->height())).y(),
              firstTab->mapTo(m_window.get(), QPoint(0, 0)).y())
        << "the invite is not above the tab set";

    // Up the tree to its top, which lists what the Store's category does not,
    // then out to the Store.
    for (const char* shown :
         {"JEE Main Complete Batch", "JEE Crash Course 2026", "Medical Entrance", "JEE Main Test Series"}) {
        pressBack();
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown))) << "back did not return to " << shown;
    }
    const QList<QWidget*> levels = m_window->findChildren<QWidget*>(QStringLiteral("FolderLevelCoursesScreen"));
    EXPECT_TRUE(std::none_of(levels.begin(), levels.end(), [](const QWidget* level) { return level->isVisible(); }))
        << "back did not end on the Store tab";
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// Deep in the Store's folder tree the platform stops answering: each tap on
// the back arrow leaves its level at once, and the Store still lists what it
// showed.
TEST_F(E2eStartup, OfflineTheFolderTreesBackArrowLeavesAtOnceAndTheStoreKeepsItsList)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Store")));
    ASSERT_TRUE(waitForText(QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Engineering Entrance")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Crash Course 2026")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main Complete Batch")));

    m_platform->setPaused(true);
    const auto levelShown = [this] {
        const QList<QWidget*> levels = m_window->findChildren<QWidget*>(QStringLiteral("FolderLevelCoursesScreen"));
        return std::any_of(levels.begin(), levels.end(), [](const QWidget* level) { return level->isVisible(); });
    };
    QWidget* arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the folder page shows no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    const bool upALevel =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("JEE Main Complete Batch")); }, 2s);
    screenshot(QStringLiteral("100-offline-folder-back"));
    ASSERT_TRUE(upALevel) << "back waited on the platform";
    ASSERT_TRUE(levelShown());

    arrow = ts::visibleToolButton(m_window.get(), QStringLiteral("Back"));
    ASSERT_TRUE(arrow) << "the level above shows no back arrow";
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    const bool left = ts::waitFor([&] { return !levelShown(); }, 2s);
    settle();
    screenshot(QStringLiteral("101-offline-folder-back-to-the-store"));
    ASSERT_TRUE(left) << "back from the level above waited on the platform";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Engineering Entrance"))) << "the Store lost its list";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Uh Oh! Please retry ")));
}

// A folder course's "Content" tab lists its top level with its marks and
// locks; a folder opens its own list, a search narrows it, a PDF item opens
// its viewer (a placeholder until the viewer is built), and back climbs out
// of the folder to the course's tabs again.
TEST_F(E2eStartup, AFolderCoursesContentIsBrowsedDownAFolderSearchedAndLeft)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    // The course screen's tab bar names its tabs.
    ASSERT_TRUE(waitForText(QStringLiteral("Content"))) << "the course screen shows no Content tab";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Content")));
    const QString firstItem = QStringLiteral("Orientation Session — How the Batch Works");
    const bool listed = waitForText(firstItem);
    screenshot(QStringLiteral("43-folder-course-content"));
    ASSERT_TRUE(listed) << "the content tab listed nothing";
    EXPECT_TRUE(waitForText(QStringLiteral("12 Videos | 2 Tests | 3 Files"))) << "no folder counts";

    ASSERT_TRUE(tapContentTile(QStringLiteral("Physics")));
    const bool folder = waitForText(QStringLiteral("Units and Measurements"));
    screenshot(QStringLiteral("44-folder-course-sub-folder"));
    ASSERT_TRUE(folder) << "the Physics folder did not open";

    QLineEdit* search = nullptr;
    for (QLineEdit* field : m_window->findChildren<QLineEdit*>())
        if (field->isVisible() && field->placeholderText() == u"Search")
            search = field;
    ASSERT_TRUE(search) << "no search field over the folder";
    QTest::keyClicks(search, QStringLiteral("formula"));
    QTest::keyClick(search, Qt::Key_Return);
    const bool narrowed =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Units and Measurements")); },
                    kStartTimeout) &&
        waitForText(QStringLiteral("Physics Formula Booklet"));
    screenshot(QStringLiteral("45-folder-course-search"));
    ASSERT_TRUE(narrowed) << "the search did not narrow the folder";

    ASSERT_TRUE(tapContentTile(QStringLiteral("Physics Formula Booklet")));
    EXPECT_TRUE(shownNamed(QStringLiteral("MyPDFViewer"))) << "the PDF did not open";
    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Physics Formula Booklet")));
    // Back from a first-level folder closes it: the course's tabs again.
    pressBack();
    const bool back =
        ts::waitFor([&] { return !ts::showsText(m_window.get(), QStringLiteral("Physics Formula Booklet")); },
                    kStartTimeout) &&
        waitForText(firstItem);
    screenshot(QStringLiteral("46-folder-course-content-back"));
    EXPECT_TRUE(back) << "back did not return to the course's content";
}

// The drawer's "Live Classes" opens the timetable of every bought course's
// live classes; a folder course not bought opens on its overview; its "Live"
// tab lists the live and upcoming classes with the past ones in a second
// tab; a classic course's topic lists its recorded videos, PDFs and quiz.
TEST_F(E2eStartup, ACoursesOverviewItsClassListsAndTheTimetable)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openFromDrawer(QStringLiteral("Live Classes")));
    const bool timetable = waitForText(QStringLiteral("Organic Chemistry: Reaction Mechanisms")) &&
                           waitForText(QStringLiteral("Live at 17 Dec 2026 05:00 PM"));
    settle();
    screenshot(QStringLiteral("61-video-timetable"));
    ASSERT_TRUE(timetable) << "the timetable listed no classes";
    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));

    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    const bool overview = waitForText(QStringLiteral("Description"));
    settle();
    screenshot(QStringLiteral("58-folder-course-overview"));
    ASSERT_TRUE(overview) << "the course did not open on its overview";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Live")));
    // The past classes wait in the second tab.
    const bool live =
        waitForText(QStringLiteral("Live Now: Human Physiology Doubt Clinic")) &&
        ts::waitFor([this] { return m_window->findChild<QWidget*>(QStringLiteral("PreviousLiveUpcomming")); },
                    kStartTimeout);
    settle();
    screenshot(QStringLiteral("59-folder-course-live-upcoming"));
    ASSERT_TRUE(live) << "the live tab listed no classes";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Live at 18 Dec 2026 06:00 PM")));

    // Back to Home, then its "My Courses" tab.
    for (const char* shown : {"NEET Dropper Batch", "Hello, Aarav Sharma"}) {
        pressBack();
        ASSERT_TRUE(waitForText(QString::fromUtf8(shown), ts::TextMatch::Contains))
            << "back did not return to " << shown;
    }
    ASSERT_TRUE(openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Kinematics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Kinematics")));
    const bool recorded = waitForText(QStringLiteral("Motion in a Straight Line — Lecture 1")) &&
                          waitForText(QStringLiteral("Kinematics Formula Notes"));
    settle();
    screenshot(QStringLiteral("60-course-recorded-list"));
    EXPECT_TRUE(recorded) << "the topic listed no recorded classes";
}

} // namespace
