// Home and its ways out: the tiles, the bell's notifications, the global
// search, the side drawer and the My Courses tab.

#include "tests/e2e/e2e_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using E2eStartup = E2eFixture;

// The share of `image`'s pixels that differ from `background`: an icon
// leaves much of its square clear, a flat or lettered square covers it all.
double e2eIconCoverage(const QImage& image, QRgb background)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    qint64 covered = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            covered += pixels.pixel(x, y) != background ? 1 : 0;
    return pixels.isNull() ? 0 : double(covered) / (qint64(pixels.width()) * pixels.height());
}

constexpr double kE2eIconMaxCoverage = 0.8;

// Taps the tab labelled `label` on a tab bar showing under `root`.
bool e2eTapTab(QWidget* root, const QString& label)
{
    for (QTabBar* bar : root->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == label) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    return true;
                }
    return false;
}

// Every tile of the demo Home, from the platform's app settings, opens the
// screen of its kind, or its placeholder while that screen is not built, and
// Escape brings the dashboard back. The test-pass tile shows, as the demo
// student's pass is active. The bottom bar's tabs show icons, not squares.
TEST_F(E2eStartup, EachHomeTileOpensItsScreenOrItsPlaceholder)
{
    startApp();
    signInToHome();
    const std::vector<std::pair<QString, QString>> tiles = {{"My Courses", "PaidCourses"},
                                                            {"Free Courses", "FreeCourses"},
                                                            {"Test Series", "TestSeriesWithTab"},
                                                            {"Study Material", "StudyMaterialScreen"},
                                                            {"Daily Quiz", "DailyQuiz"},
                                                            {"Current Affairs", "CurrentAffairs"},
                                                            {"NEET 2027 Course", "FilterFolderCoursesScreen"},
                                                            {"Test Pass", "TestPassScreen"},
                                                            {"Progress Report", "StudentReport"},
                                                            {"Blogs", "Blogs"},
                                                            {"My Zone", "MyZone"},
                                                            {"Downloads", "Downloads"},
                                                            {"Test Maker", "TestMakerHomeScreen"},
                                                            {"Quick Solutions", "InstantDoubts"},
                                                            {"Quiz Series", "QuizSeries"}};
    const auto cards = [this] {
        QList<QWidget*> shown;
        for (QWidget* card : m_window->findChildren<QWidget*>(QStringLiteral("TileCard")))
            if (card->isVisibleTo(m_window.get()))
                shown.push_back(card);
        return shown;
    };
    const auto showsScreen = [this](const QString& name) {
        const QList<QWidget*> screens = m_window->findChildren<QWidget*>(name);
        return std::any_of(screens.begin(), screens.end(), [](const QWidget* each) { return each->isVisible(); });
    };
    ASSERT_TRUE(ts::waitFor([&] { return cards().size() == qsizetype(tiles.size()); }, kStartTimeout))
        << "the dashboard showed " << cards().size() << " tiles";
    settle();
    screenshot(QStringLiteral("14-home-tiles"));
    auto* bottomBar = m_window->findChild<QWidget*>(QStringLiteral("BottomNavigationBar"));
    ASSERT_TRUE(bottomBar);
    const QList<QToolButton*> tabs = bottomBar->findChildren<QToolButton*>();
    EXPECT_EQ(tabs.size(), 5);
    for (const QToolButton* tab : tabs) {
        const double coverage = e2eIconCoverage(tab->icon().pixmap(tab->iconSize()).toImage(), 0);
        EXPECT_GT(coverage, 0.05) << tab->text().toStdString();
        EXPECT_LT(coverage, kE2eIconMaxCoverage) << tab->text().toStdString();
    }
    for (const auto& [title, screen] : tiles) {
        SCOPED_TRACE(title.toStdString());
        const QList<QWidget*> shown = cards();
        const auto card = std::find_if(shown.begin(), shown.end(),
                                       [&title](const QWidget* each) { return each->accessibleName() == title; });
        ASSERT_NE(card, shown.end());
        if (auto* page = m_window->findChild<QScrollArea*>())
            page->ensureWidgetVisible(*card);
        QTest::mouseClick(*card, Qt::LeftButton, {}, (*card)->rect().center());
        ASSERT_TRUE(ts::waitFor([&] { return showsScreen(screen); }, kStartTimeout)) << "no " << screen.toStdString();
        settle();
        if (screen == u"StudentReport") {
            // The empty-state panel, which shows this flavor's own text whatever the page passes.
            EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("No content available")));
            screenshot(QStringLiteral("15-student-report"));
        }
        pressBack();
        ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(screen); }, kStartTimeout));
        ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    }
}

// The notifications a push receiver would have stored (the platform's demo
// history), Home's bell with its unread badge and the history it opens.
TEST_F(E2eStartup, TheBellShowsTheUnreadCountAndOpensTheNotificationHistory)
{
    startApp();
    signInToHome();
    const QByteArray notifications = platformGet(QStringLiteral("/documents/notifications"));
    ASSERT_FALSE(notifications.isEmpty()) << "the platform serves no demo notifications";
    ASSERT_TRUE(drive(QByteArray("store-notifications:" + notifications).constData()));
    QWidget* bar = m_window->findChild<QWidget*>(QStringLiteral("homeAppBar"));
    ASSERT_TRUE(bar);
    QWidget* bellButton = bar->findChild<QWidget*>(QStringLiteral("NotificationButton"));
    ASSERT_TRUE(bellButton);
    ASSERT_TRUE(ts::waitFor([bellButton] {
        const auto* badge = bellButton->findChild<QLabel*>();
        return badge && badge->isVisible() && badge->text() == u"3";
    })) << "the bell does not count the three unread notifications";
    screenshot(QStringLiteral("19-home-bell"));

    auto* bell = bellButton->findChild<QToolButton*>();
    ASSERT_TRUE(bell);
    bell->click();
    const bool listed = waitForText(QStringLiteral("Live class at 6 PM"));
    screenshot(QStringLiteral("20-notification-history"));
    ASSERT_TRUE(listed) << "the history does not list the stored notifications";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Notifications")));
    EXPECT_TRUE(
        ts::showsText(m_window.get(), QStringLiteral("Welcome to Lindmar, Aarav Sharma!"), ts::TextMatch::Contains));
}

// Home's search button opens the global search: a term finds the platform's
// folder courses and test series in tabs, and a course opens its course
// screen. The side drawer lists the app settings' rows and its "Home" goes
// back to the root Home; the "My Courses" tab is My Zone with its two tabs.
TEST_F(E2eStartup, AGlobalSearchFindsACourseTheDrawerOpensAndMyZoneShowsItsTabs)
{
    startApp();
    signInToHome();
    const auto showsScreen = [this](const QString& name) {
        const QList<QWidget*> screens = m_window->findChildren<QWidget*>(name);
        return std::any_of(screens.begin(), screens.end(), [](const QWidget* each) { return each->isVisible(); });
    };
    QToolButton* searchButton = nullptr;
    ASSERT_TRUE(
        ts::waitFor([&] { return (searchButton = ts::visibleToolButton(m_window.get(), QStringLiteral("Search"))); },
                    kStartTimeout))
        << "Home's app bar showed no search button";
    searchButton->click();
    ASSERT_TRUE(ts::waitFor([&] { return showsScreen(QStringLiteral("Search")); }, kStartTimeout));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Search"), QStringLiteral("NEET")));
    QTest::keyClick(m_window->findChild<QLineEdit*>(QStringLiteral("searchField")), Qt::Key_Return);
    const bool found = ts::waitFor(
        [&] { return ts::shownTabLabels(m_window.get()).contains(QStringLiteral("Courses (2)")); }, kStartTimeout);
    settle();
    screenshot(QStringLiteral("62-global-search"));
    ASSERT_TRUE(found) << "the search showed no course tab";
    // Equal counts keep the order Tests, Courses.
    EXPECT_EQ(ts::shownTabLabels(m_window.get()),
              (QStringList{QStringLiteral("Tests (2)"), QStringLiteral("Courses (2)")}));
    ASSERT_TRUE(e2eTapTab(m_window.get(), QStringLiteral("Courses (2)")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(
        ts::waitFor([&] { return showsScreen(QStringLiteral("FolderLevelCoursesDetailScreen")); }, kStartTimeout))
        << "the found course did not open";
    for (const char* page : {"FolderLevelCoursesDetailScreen", "Search"}) {
        pressBack();
        ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(QString::fromLatin1(page)); }, kStartTimeout)) << page;
    }

    auto* drawerButton = m_window->findChild<QToolButton*>(QStringLiteral("homeDrawerButton"));
    ASSERT_TRUE(drawerButton);
    drawerButton->click();
    const bool drawer = waitForText(QStringLiteral("Privacy Policy"));
    settle();
    screenshot(QStringLiteral("63-side-drawer"));
    ASSERT_TRUE(drawer) << "the drawer did not list the app settings' rows";
    // Each row leads with an icon on the row's own background.
    const QList<QWidget*> rows = m_window->findChildren<QWidget*>(QStringLiteral("navDrawerItem"));
    EXPECT_FALSE(rows.isEmpty());
    for (QWidget* row : rows) {
        const QList<QWidget*> parts = row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(parts.isEmpty()) << row->accessibleName().toStdString();
        const QImage shown = row->grab().toImage();
        // The leading part is as wide as its icon and centres it.
        const QRect part = parts.first()->geometry();
        QRect square(0, 0, part.width(), part.width());
        square.moveCenter(part.center());
        const QImage leading = shown.copy(square);
        const double coverage = e2eIconCoverage(leading, shown.pixel(1, 1));
        EXPECT_GT(coverage, 0.05) << row->accessibleName().toStdString();
        EXPECT_LT(coverage, kE2eIconMaxCoverage) << row->accessibleName().toStdString();
    }
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Logout")));
    // A policy row opens the institute's page in the app.
    ASSERT_TRUE(
        ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("NavDrawer")), QStringLiteral("Privacy Policy")));
    QWidget* policy = webPageTitled(QStringLiteral("Privacy Policy"));
    settle();
    screenshot(QStringLiteral("63-privacy-policy"));
    ASSERT_TRUE(policy) << "the drawer's policy row opened no page";
    EXPECT_TRUE(selectAllOf(policy, QStringLiteral("We never sell your data.")));
    pressBack();
    const QPointer<QWidget> shownPolicy = policy;
    ASSERT_TRUE(ts::waitFor([&] { return !shownPolicy || !shownPolicy->isVisible(); }, kStartTimeout));
    drawerButton->click();
    ASSERT_TRUE(waitForText(QStringLiteral("Privacy Policy")));
    ASSERT_TRUE(ts::clickText(m_window->findChild<QWidget*>(QStringLiteral("NavDrawer")), QStringLiteral("Home")));
    ASSERT_TRUE(ts::waitFor([&] { return !showsScreen(QStringLiteral("NavDrawer")); }, kStartTimeout));
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("My Courses")));
    const bool myZone = ts::waitFor([&] { return showsScreen(QStringLiteral("MyZone")); }, kStartTimeout);
    settle();
    screenshot(QStringLiteral("64-my-zone"));
    ASSERT_TRUE(myZone) << "the My Courses tab did not show My Zone";
    QWidget* zone = nullptr;
    for (QWidget* each : m_window->findChildren<QWidget*>(QStringLiteral("MyZone")))
        if (each->isVisible())
            zone = each;
    ASSERT_TRUE(zone);
    EXPECT_EQ(ts::shownTabLabels(zone), (QStringList{QStringLiteral("Courses"), QStringLiteral("Tests")}));
    ASSERT_TRUE(e2eTapTab(zone, QStringLiteral("Tests")));
    settle();
    screenshot(QStringLiteral("66-my-zone-tests"));
}

} // namespace
