// Quizzes: a daily quiz from Home's tile through its exam's tab, its page with
// an instant solution, the overview with the rank and the solutions; the quiz
// series, paged, to a series' test; and a course's quiz item from its content.

#include "tests/e2e/e2e_fixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QUrlQuery>

namespace {

class E2eStartup : public E2eFixture {};

// Home's "Daily Quiz" tile opens the tabs; the exam's tab lists its quizzes
// with their status; a live quiz opens on its first question, whose pick shows
// the solution at once; Submit shows the overview with the platform's rank,
// and "View Solutions" the solutions.
TEST_F(E2eStartup, ADailyQuizIsAnsweredAndShowsItsRankAndSolutions)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Daily Quiz")));
    ASSERT_TRUE(shownNamed(QStringLiteral("DailyQuiz")));
    ASSERT_TRUE(shownTabBarWith(QStringLiteral("Latest")));
    ASSERT_TRUE(waitForText(QStringLiteral("Number Series Challenge")));
    EXPECT_TRUE(waitForText(QStringLiteral("Quiz will go live at "), ts::TextMatch::Contains));
    EXPECT_TRUE(waitForText(QStringLiteral("Test has ended")));
    settle();
    screenshot(QStringLiteral("quiz-01-latest-tab"));

    QTabBar* tabs = shownTabBarWith(QStringLiteral("JEE Main"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 4) << "Latest and the three stored exams";
    tapTabOf(tabs, QStringLiteral("JEE Main"));
    ASSERT_TRUE(waitForText(QStringLiteral("Coordinate Geometry Sprint")));
    settle();
    screenshot(QStringLiteral("quiz-02-exam-tab"));

    const RoadTimer road("a live quiz's Attempt to its first question");
    ASSERT_TRUE(tapOnCard(QStringLiteral("Quadratic Equations — Daily Practice"), QStringLiteral("Attempt")));
    ASSERT_TRUE(waitForText(QStringLiteral("Question 1 / 4")));
    road.ready();
    ASSERT_TRUE(shownNamed(QStringLiteral("QuizQuestionsPage")));
    QWidget* first = nullptr;
    ASSERT_TRUE(ts::waitFor([&] {
        first = m_window->findChild<QWidget*>(QStringLiteral("QuizQuestionOptionCard"));
        return first && first->isVisible();
    }));
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(waitForText(QStringLiteral("Solution : ")));
    bringIntoView(m_window->findChild<QWidget*>(QStringLiteral("quizSolutionPanel")));
    settle();
    screenshot(QStringLiteral("quiz-03-instant-solution"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Submit")));
    ASSERT_TRUE(waitForText(QStringLiteral("Your Rank:12/348")));
    EXPECT_TRUE(waitForText(QStringLiteral("Your Score:4/4")));
    EXPECT_TRUE(waitForText(QStringLiteral("Take another quiz")));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /api/get/get_quiz_rank")));
    settle();
    screenshot(QStringLiteral("quiz-04-overview"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("View Solutions")));
    ASSERT_TRUE(waitForText(QStringLiteral("Quiz Solutions")));
    EXPECT_TRUE(waitForText(QStringLiteral("Watch Video Solution")));
    settle();
    screenshot(QStringLiteral("quiz-05-solutions"));
    EXPECT_TRUE(missingFixtures().isEmpty()) << missingFixtures().join(u'\n').toStdString();
}

// Home's "Quiz Series" tile lists ten series and the paging row, the next
// page at the list's end; a series with one subject opens its tests, and a
// test's Attempt the site's attempt page.
TEST_F(E2eStartup, TheQuizSeriesPageOnAndASeriesOpensItsTests)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    ASSERT_TRUE(useThePlatformsNetworkTime());
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Quiz Series")));
    ASSERT_TRUE(waitForText(QStringLiteral("Daily Organic Chemistry Quiz")));
    ASSERT_TRUE(shownNamed(QStringLiteral("QuizSeries")));
    // Ten rows and the paging row, unless the window is tall enough to be at
    // the list's end already, which asks for the next page at once.
    const qsizetype firstPage = m_window->findChildren<QWidget*>(QStringLiteral("QuizSeriesCard")).size();
    EXPECT_TRUE(firstPage == 13 ||
                (firstPage == 10 && m_window->findChild<QWidget*>(QStringLiteral("quizSeriesMoreRow"))))
        << firstPage << " rows";
    settle();
    screenshot(QStringLiteral("quiz-06-series-first-page"));
    auto* list = m_window->findChild<QScrollArea*>(QStringLiteral("quizSeriesList"));
    ASSERT_TRUE(list);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitForText(QStringLiteral("Weekly History Quiz")));
    EXPECT_FALSE(m_window->findChild<QWidget*>(QStringLiteral("quizSeriesMoreRow"))) << "the last page came";
    settle();
    screenshot(QStringLiteral("quiz-07-series-all-pages"));

    list->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Daily Physics Quiz")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics Quiz Test 1")));
    ASSERT_TRUE(shownNamed(QStringLiteral("MainQuizTitle")));
    settle();
    screenshot(QStringLiteral("quiz-08-series-tests"));
    ASSERT_TRUE(tapOnCard(QStringLiteral("Physics Quiz Test 1"), QStringLiteral("Attempt")));
    QWidget* attempt = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (attempt = shownWebPage()) != nullptr; }, kStartTimeout));
    ASSERT_TRUE(
        ts::waitFor([&] { return attempt->property("url").toUrl().path() == u"/pages/test-attempt"; }, kStartTimeout));
    EXPECT_EQ(QUrlQuery(attempt->property("url").toUrl()).queryItemValue(QStringLiteral("testId")), u"7001");
    settle();
    screenshot(QStringLiteral("quiz-09-series-test-question-page"));
}

// A course's quiz item: My Courses, the maths course, Content, and the quiz's
// tile opens its page on the quiz's questions, without a live window.
TEST_F(E2eStartup, ACourseQuizItemOpensItsQuestions)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(openTheMathsCoursesContent());
    const QString item = QStringLiteral("Chapter Quiz — Roots and Coefficients");
    ASSERT_TRUE(scrollUntilShown(item));
    settle();
    screenshot(QStringLiteral("quiz-10-course-content"));
    ASSERT_TRUE(tapContentTile(item));
    ASSERT_TRUE(waitForText(QStringLiteral("Question 1 / 3")));
    ASSERT_TRUE(shownNamed(QStringLiteral("QuizQuestionsPage")));
    EXPECT_TRUE(waitForText(item));
    settle();
    screenshot(QStringLiteral("quiz-11-course-quiz-page"));
}

} // namespace
