// Test series: the tests tile, a series' subjects and tabs, a course's
// tests, the test pass, the tests the institute's site runs, and the saved
// questions.

#include "tests/e2e/e2e_fixture.h"

#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // Whether a card's "Attempt" passed the start gate: the pre-test
    // questions, the instructions, the exam or the web player of a test the
    // app does not run itself is on screen.
    [[nodiscard]] bool startedTheAttempt() const
    {
        for (const char* text : {"Before You Begin", "Agree and Continue", "Save & Next"}) {
            if (ts::findWidget<QWidget>(m_window.get(), QString::fromUtf8(text)))
                return true;
        }
        const QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
        return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
            return widget->inherits("QWebEngineView") && widget->isVisible();
        });
    }
};

// A series' tests for one subject, reached by Home's tests tile, the series
// and its subject, on their tabs; a timed test's "Attempt" opens the attempt.
TEST_F(E2eStartup, ASeriesOpensItsTestsOnTabsAndACardStartsItsTest)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    // The platform's configuration puts the PDF tests first and names the tabs.
    const bool tabs = waitForText(QStringLiteral("Question Papers"));
    screenshot(QStringLiteral("30-series-tests-pdf-tab"));
    ASSERT_TRUE(tabs) << "the series' tests did not show on their tabs";
    EXPECT_TRUE(waitForText(QStringLiteral("View PDF")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Test Subjective")));
    ASSERT_TRUE(waitForText(QStringLiteral("Long-answer Practice: Optics")));
    screenshot(QStringLiteral("31-series-tests-subjective-tab"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Telegram")));
    settle();
    screenshot(QStringLiteral("32-series-tests-telegram-tab"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mock Tests")));
    const bool timed = waitForText(QStringLiteral("Full Mock Test 2"));
    screenshot(QStringLiteral("33-series-tests-timed-tab"));
    ASSERT_TRUE(timed) << "the timed tests' tab did not show its cards";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("All-India Mock (Live)"))) << "another subject's test";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Attempt")));
    const bool attempt = ts::waitFor([this] { return startedTheAttempt(); }, kStartTimeout);
    screenshot(QStringLiteral("34-series-tests-attempt"));
    EXPECT_TRUE(attempt) << "the card's Attempt did not open the attempt";
}

// Home's tests tile lists the platform's series for sale; a series of two
// subjects opens its subjects, and a subject its tests.
TEST_F(E2eStartup, TheTestsTileLeadsThroughASeriesAndItsSubjectsToItsTests)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const bool listed = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    settle();
    screenshot(QStringLiteral("70-test-series-list"));
    ASSERT_TRUE(listed) << "the tests tile showed no series";
    for (const auto& [series, logo] : {std::pair{"JEE Main 2027 — Full Mock Test Series", "jee-main-2027-mocks.png"},
                                       std::pair{"NEET 2027 — Chapter-wise Tests", "neet-2027-chapter-tests.png"}})
        EXPECT_TRUE(rowShowsPicture(QString::fromUtf8(series), QStringLiteral("/media/test-series/") + logo));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Main — Previous Year Papers (Free)")))
        << "a free series is not for sale";

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main 2027 — Full Mock Test Series")));
    const bool subjects = waitForText(QStringLiteral("Mathematics"));
    settle();
    screenshot(QStringLiteral("71-test-series-subjects"));
    ASSERT_TRUE(subjects) << "a series of two subjects did not show them";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Please wait...")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    const bool tests = waitForText(QStringLiteral("Question Papers"));
    screenshot(QStringLiteral("72-test-series-subject-tests"));
    ASSERT_TRUE(tests) << "the subject did not open the series' tests";
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// A classic course's "Tests" tab lists the course's series; the test item in
// the bought maths course's content opens as its card, "Attempt" opens the
// attempt, and coming back fetches the test again.
TEST_F(E2eStartup, ACourseTestsTabAndATestItemThatReloadsAfterTheAttempt)
{
    startApp();
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(openTheMyCoursesTab(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    // My Zone's own tab bar has a "Tests" tab too; the course's comes with "Recorded".
    QTabBar* courseTabs = shownTabBarWith(QStringLiteral("Recorded"));
    ASSERT_TRUE(courseTabs);
    tapTabOf(courseTabs, QStringLiteral("Tests"));
    const bool courseSeries = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    settle();
    screenshot(QStringLiteral("73-course-tests-tab"));
    ASSERT_TRUE(courseSeries) << "the course's tests tab listed no series";

    pressBack();
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString title = QStringLiteral("Course Mock Test — Algebra");
    ASSERT_TRUE(scrollUntilShown(title)) << "the course's content lists no test item";
    ASSERT_TRUE(tapContentTile(title));
    // The card, on the test's own page.
    QWidget* testPage = nullptr;
    const bool shown = ts::waitFor(
        [&] {
            testPage = m_window->findChild<QWidget*>(QStringLiteral("TestTitleByIdScreen"));
            return testPage && testPage->isVisible() && ts::findWidget(testPage, title);
        },
        kStartTimeout);
    settle();
    screenshot(QStringLiteral("74-test-by-id"));
    ASSERT_TRUE(shown) << "the test item did not show its card";
    const QPointer<QWidget> firstCard = ts::findWidget(testPage, title);
    ASSERT_TRUE(ts::clickText(testPage, QStringLiteral("Attempt")));
    ASSERT_TRUE(ts::waitFor([this] { return startedTheAttempt(); }, kStartTimeout))
        << "a bought course's locked test did not start";
    pressBack();
    EXPECT_TRUE(ts::waitFor([&] { return firstCard.isNull() && ts::findWidget(testPage, title); }))
        << "coming back did not fetch the test again";
}

// Home's test-pass tile opens the test-pass catalogue on the platform's
// test-pass API: its exam categories, a category's series, a series' tests;
// back at Home, the tests tile's list comes from the app's own API again
// (the test-pass API lists other series).
TEST_F(E2eStartup, TheTestPassTileLeadsThroughACategoryAndASeriesToItsTestsAndBack)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const auto back = [this] { pressBack(); };

    ASSERT_TRUE(tapTile(QStringLiteral("Test Pass")));
    const bool catalogue = waitForText(QStringLiteral("JEE Main — Test Pass Grand Mocks"));
    screenshot(QStringLiteral("47-test-pass-catalogue"));
    ASSERT_TRUE(catalogue) << "the test-pass tile showed no series of its first category";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Exam Categories")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET")));
    EXPECT_TRUE(waitForText(QStringLiteral("NEET — Test Pass Full Syllabus Mocks")));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("NEET — Test Pass Free Sampler")))
        << "a free series is not for sale";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main — Test Pass Grand Mocks")));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main — Test Pass Grand Mocks")));
    const bool tests = waitForText(QStringLiteral("Grand Mock 1"));
    screenshot(QStringLiteral("48-test-pass-series-tests"));
    ASSERT_TRUE(tests) << "the one-subject series did not open its tests from the test-pass API";

    back();
    ASSERT_TRUE(waitForText(QStringLiteral("Exam Categories")));
    back();
    ASSERT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains));
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const bool ownList = waitForText(QStringLiteral("NEET 2027 — Chapter-wise Tests"));
    screenshot(QStringLiteral("49-tests-tile-on-the-app-root"));
    ASSERT_TRUE(ownList) << "the tests tile's list did not come from the app's own API";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("JEE Main — Test Pass Grand Mocks")));
    EXPECT_EQ(missingFixtures(), QStringList()) << "requests without a fixture";
}

// Tests the institute's site runs. A series test from Home's tests tile: the
// card's "Attempt" opens the site's attempt page with the test's questions,
// and "View Result" of the attempted test the site's results page; a
// test-pass series' test from the test-pass tile opens its attempt page too.
TEST_F(E2eStartup, WebRunTestsOpenTheSitesAttemptAndResultPages)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Test Series")));
    const QString series = QStringLiteral("JEE Main 2027 — Full Mock Test Series");
    ASSERT_TRUE(waitForText(series));
    ASSERT_TRUE(ts::clickText(m_window.get(), series));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Mock Tests")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mock Tests")));
    ASSERT_TRUE(waitForText(QStringLiteral("Full Mock Test 1")));
    const RoadTimer attemptRoad("a series test's Attempt to the site's attempt page");
    ASSERT_TRUE(tapOnCard(QStringLiteral("Full Mock Test 1"), QStringLiteral("Attempt")));
    QWidget* attempt = webPageTitled(QStringLiteral("Full Mock Test 1"));
    attemptRoad.ready();
    settle();
    screenshot(QStringLiteral("100-series-web-test-attempt-page"));
    ASSERT_TRUE(attempt) << "Attempt did not open the site's attempt page";
    const QUrl attemptAddress = attempt->property("url").toUrl();
    EXPECT_EQ(attemptAddress.adjusted(QUrl::RemoveQuery), QUrl(m_platform->origin() + "/pages/test-attempt"));
    EXPECT_EQ(QUrlQuery(attemptAddress).queryItemValue(QStringLiteral("testId")), u"7001");
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/test-attempt -> 200"))) << "the token was refused";
    EXPECT_TRUE(selectAllOf(attempt, QStringLiteral("What is 12 × 3?"))) << "the page shows no questions";
    EXPECT_TRUE(selectAllOf(attempt, QStringLiteral("Which of these are prime?")));

    pressBack();
    ASSERT_TRUE(tapOnCard(QStringLiteral("Full Mock Test 2"), QStringLiteral("View Result")));
    QWidget* result = webPageTitled(QStringLiteral("Full Mock Test 2 — Result"));
    settle();
    screenshot(QStringLiteral("101-series-web-test-result-page"));
    ASSERT_TRUE(result) << "View Result did not open the site's results page";
    EXPECT_EQ(result->property("url").toUrl().adjusted(QUrl::RemoveQuery),
              QUrl(m_platform->origin() + "/pages/test-results"));
    EXPECT_TRUE(selectAllOf(result, QStringLiteral("12 / 240"))) << "the page shows no result summary";

    // A test-pass series' test opens the same site's attempt page.
    const QString home = QStringLiteral("Hello, Aarav Sharma");
    for (int page = 0; page < 6 && !ts::findWidget(m_window.get(), home, ts::TextMatch::Contains); ++page) {
        pressBack();
        settle();
    }
    ASSERT_TRUE(waitForText(home, ts::TextMatch::Contains));
    ASSERT_TRUE(tapTile(QStringLiteral("Test Pass")));
    const QString passSeries = QStringLiteral("JEE Main — Test Pass Grand Mocks");
    ASSERT_TRUE(waitForText(passSeries));
    ASSERT_TRUE(ts::clickText(m_window.get(), passSeries));
    ASSERT_TRUE(tapOnCard(QStringLiteral("Grand Mock 1"), QStringLiteral("Attempt")));
    QWidget* passAttempt = webPageTitled(QStringLiteral("Grand Mock 1"));
    settle();
    screenshot(QStringLiteral("102-test-pass-web-test-attempt-page"));
    ASSERT_TRUE(passAttempt) << "the test-pass test's Attempt did not open the site's attempt page";
    EXPECT_EQ(QUrlQuery(passAttempt->property("url").toUrl()).queryItemValue(QStringLiteral("testId")), u"9101");
    EXPECT_TRUE(selectAllOf(passAttempt, QStringLiteral("What is 12 × 3?")));
}

// Where the institute's settings list a saved-questions tile, it lists the
// student's saved questions; one is practised, and one unsaved leaves the list.
TEST_F(E2eStartup, SavedQuestionsArePractisedAndUnsaved)
{
    startAppWithTile(QStringLiteral("Saved Questions"), QStringLiteral("SAVED_TEST"));
    signInToHome();
    const RoadTimer savedRoad("the saved-questions tile to its list");
    ASSERT_TRUE(tapTile(QStringLiteral("Saved Questions")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question 3"), ts::TextMatch::Exact, kStartTimeout, &savedRoad))
        << "the saved questions are not listed";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Banking Mock Series->Mock Test 1")));
    screenshot(QStringLiteral("21-saved-questions"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Question 1")));
    ASSERT_TRUE(waitForText(QStringLiteral("Choose Option:")));
    const QList<QWidget*> options = [this] {
        QList<QWidget*> found;
        for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("SavedQuestionOptionCard"))) {
            if (widget->isVisible())
                found.append(widget);
        }
        return found;
    }();
    ASSERT_EQ(options.size(), 4);
    QTest::mouseClick(options.at(0), Qt::LeftButton);
    ASSERT_TRUE(waitForText(QStringLiteral("Solution : "))) << "a choice does not show the solution";
    screenshot(QStringLiteral("22-saved-question-practice"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));

    ASSERT_TRUE(waitForText(QStringLiteral("Question 3")));
    QWidget* bookmark = nullptr;
    for (QWidget* widget : m_window->findChildren<QWidget*>(QStringLiteral("SaveQuestionStatusWidget"))) {
        if (widget->isVisible() &&
            (!bookmark || widget->mapTo(m_window.get(), QPoint()).y() < bookmark->mapTo(m_window.get(), QPoint()).y()))
            bookmark = widget;
    }
    ASSERT_TRUE(bookmark) << "the cards have no bookmark";
    QTest::mouseClick(bookmark, Qt::LeftButton);
    EXPECT_TRUE(
        ts::waitFor([this] { return !ts::showsText(m_window.get(), QStringLiteral("Question 3")); }, kStartTimeout))
        << "the unsaved question stays listed";
    settle();
    screenshot(QStringLiteral("23-saved-question-unsaved"));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Question 2")));
}

} // namespace
