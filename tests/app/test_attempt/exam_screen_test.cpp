// The exam screen on the app's real attempt controllers: the navigation
// rules of whole-test and section-timed papers, "attempt_mandatory", the
// side panel's counts and its section submission, the clamped ends of the
// paper and the failed start.

#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/ui/test_title/end_drawer.h"
#include "app/ui/test_title/exam_navigation.h"
#include "app/ui/test_title/question_page.h"
#include "app/ui/test_title/question_page_view.h"
#include "tests/app/test_attempt/exam_screen_fixture.h"
#include "toolkit/async/detach.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

using namespace question_tools;

// The refusal text shared by the rule cases and by the screen tests, which wait for it as the
// snack bar's message.
const QString kLocked = ExamNavigation::kSectionLocked;

// The rules alone, for every control, over the three kinds of time text.
struct NavigationCase {
    const char* time;
    const char* control;
    // Question numbers count from 1 to 5, while the tab numbers in `control` count sections from
    // 0.
    qint64 current;
    // Empty when the move is refused. In the cases below exactly one of target and refusal is set.
    std::optional<qint64> target;
    QString refusal;
};

class ExamNavigationRules : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(ExamNavigationRules, DecideTheMove)
{
    const NavigationCase& rule = GetParam();
    const TestAnswerPaper paper = twoSectionPaper(rule.time);
    // The "0" leaves mandatory attempts off, so a refusal here can come from the section rules
    // alone.
    const ExamNavigation navigation(paper, QStringLiteral("0"), {});
    const QString control = QString::fromLatin1(rule.control);
    // A control name that matches no branch leaves this default step, so a new case with a new
    // name needs a branch of its own.
    ExamStep step;
    if (control == u"next")
        step = navigation.next(rule.current);
    else if (control == u"previous")
        step = navigation.previous(rule.current);
    else if (control == u"saveAndNext")
        step = navigation.saveAndNext(rule.current);
    else if (control == u"tab1")
        step = navigation.tab(1);
    else if (control == u"tab0")
        step = navigation.tab(0);
    else if (control == u"circle4")
        step = navigation.questionCircle(4, rule.current);
    // Both halves are compared, so a refused step that still carried a target would fail, as would
    // an allowed one with a message.
    EXPECT_EQ(step.target, rule.target);
    EXPECT_EQ(step.refusal, rule.refusal);
}

// The same two sections run under three time texts, and the crossing between questions 3 and 4 is
// what tells them apart. With "20+30", circle 4 is refused from question 1 in s1 but allowed from
// 5, which lies in s2 as well; with "60" it is allowed from 1 too.
INSTANTIATE_TEST_SUITE_P(
    TimeTexts, ExamNavigationRules,
    ::testing::Values(
        // "+": every tab refuses, the current section's too; arrows refuse only at the boundary.
        NavigationCase{"20+30", "tab0", 1, std::nullopt, kLocked},
        NavigationCase{"20+30", "tab1", 1, std::nullopt, kLocked}, NavigationCase{"20+30", "next", 2, 3, {}},
        NavigationCase{"20+30", "next", 3, std::nullopt, kLocked},
        NavigationCase{"20+30", "previous", 4, std::nullopt, kLocked},
        NavigationCase{"20+30", "saveAndNext", 3, std::nullopt, kLocked},
        NavigationCase{"20+30", "circle4", 1, std::nullopt, kLocked}, NavigationCase{"20+30", "circle4", 5, 4, {}},
        // ",": tabs move, arrows and circles do not cross.
        NavigationCase{"20,30", "tab1", 1, 4, {}}, NavigationCase{"20,30", "next", 3, std::nullopt, kLocked},
        NavigationCase{"20,30", "circle4", 2, std::nullopt, kLocked},
        // A whole-test time: everything moves freely.
        NavigationCase{"60", "tab1", 1, 4, {}}, NavigationCase{"60", "next", 3, 4, {}},
        NavigationCase{"60", "previous", 4, 3, {}}, NavigationCase{"60", "circle4", 1, 4, {}},
        NavigationCase{"60", "saveAndNext", 3, 4, {}}));

TEST(ExamNavigationEnds, MovesStayOnThePagesThatExistAndTheEndOffersTheSubmission)
{
    TestAnswerPaper paper = twoSectionPaper("60");
    const ExamNavigation whole(paper, QStringLiteral("0"), {});
    EXPECT_FALSE(whole.showsPrevious(1));
    EXPECT_FALSE(whole.showsNext(5));
    // On question 5 there is no page to move to, so the step carries the offer to submit in place
    // of a target.
    EXPECT_TRUE(whole.saveAndNext(5).offersSubmission);
    EXPECT_FALSE(whole.saveAndNext(5).target);
    EXPECT_EQ(whole.shownNumber(6), 5) << "Mark & Next past the end leaves the pager on the last page";

    // The declared count hides the next arrow even with more pages; one above
    // the pages never lets the arrow lead past the last page.
    paper.questions = QStringLiteral("3");
    // A new ExamNavigation is built after each change of the count. Here 3 questions are declared
    // while 5 pages exist, so the arrow goes at question 3.
    EXPECT_FALSE(ExamNavigation(paper, QStringLiteral("0"), {}).showsNext(3));
    // Question 4 is past the declared 3 but still has page 5 after it, so the arrow is back.
    EXPECT_TRUE(ExamNavigation(paper, QStringLiteral("0"), {}).showsNext(4));
    paper.questions = QStringLiteral("9");
    // Declared 9, present 5: the pages that exist set the limit.
    EXPECT_FALSE(ExamNavigation(paper, QStringLiteral("0"), {}).showsNext(5));
    paper.questions = QStringLiteral("many");
    // The text cannot be read as a number, so the count falls back to the five questions present.
    EXPECT_EQ(ExamNavigation(paper, QStringLiteral("0"), {}).declaredCount(), 5) << "a count that is no number";

    // The last section's "Submit Section" has no next section to go to.
    const TestAnswerPaper locked = twoSectionPaper("20+30");
    // Submitting is the way across a locked boundary: from question 2 the target is 4, the first
    // of s2, although next from 3 is refused under the same time text.
    EXPECT_EQ(ExamNavigation(locked, QStringLiteral("0"), {}).submitSection(2).target, 4);
    EXPECT_TRUE(ExamNavigation(locked, QStringLiteral("0"), {}).submitSection(4).offersSubmission);
}

TEST(ExamNavigationEnds, AnEmptySectionTabRefuses)
{
    TestAnswerPaper paper = twoSectionPaper("60");
    // With "60" tab 1 would move to question 4, so the refusal can come only from the section
    // having no questions.
    paper.testSections[1].questions.clear();
    EXPECT_EQ(ExamNavigation(paper, QStringLiteral("0"), {}).tab(1).refusal, ExamNavigation::kEmptySection);
}

TEST(EndDrawerCounts, CountByStateWithProgressOverAnsweredAndMarked)
{
    // State 3 counts as marked, 2 as attempted and 1 as unattempted.
    const TestEndDrawer::Counts allMarked = TestEndDrawer::countsOf({3, 3, 3});
    EXPECT_EQ(allMarked, (TestEndDrawer::Counts{.marked = 3, .attempted = 0, .unattempted = 0}));
    // Marks with no attempted question beside them give no progress: three out of three marked is
    // still 0.
    EXPECT_EQ(allMarked.progress(), 0);
    // Two attempted and one marked out of four: 3 / 4 = 0.75.
    EXPECT_DOUBLE_EQ(TestEndDrawer::countsOf({2, 2, 3, 1}).progress(), 0.75);
    // State 0 is counted in none of the three groups, so three questions here add up to a total of
    // 1.
    EXPECT_EQ(TestEndDrawer::countsOf({0, 0, 1}),
              (TestEndDrawer::Counts{.marked = 0, .attempted = 0, .unattempted = 1}));
}

// Gives these tests a suite name of their own; the set-up and helpers come from the fixture.
class ExamScreen : public ExamScreenTest {};

TEST_F(ExamScreen, ArrowsFollowTheRulesAndHideAtTheEnds)
{
    openExam(twoSectionPaper("20+30"));
    EXPECT_FALSE(showsControl("previousArrow"));
    EXPECT_TRUE(showsControl("nextArrow"));
    exam->tapNext();
    ASSERT_TRUE(reaches(2));
    // reaches() watches the number and the pager, not the arrows, so the arrow's appearance is
    // waited for separately.
    ASSERT_TRUE(ts::waitFor([&] { return showsControl("previousArrow"); }));
    exam->tapSaveAndNext();
    ASSERT_TRUE(reaches(3));
    // Question 3 is the last of s1, so this is the first move that would cross a section.
    exam->tapNext();
    EXPECT_TRUE(ts::waitFor([&] { return message() == kLocked; }));
    EXPECT_EQ(current(), 3);
    exam->tapSectionTab(0);
    // Even the current section's own tab is tried, since under "+" it must refuse like the other.
    EXPECT_EQ(current(), 3) << "no tab moves in a \"+\" test";
    EXPECT_NE(exam->findChild<QWidget*>(QStringLiteral("currentSectionTab")), nullptr);
}

TEST_F(ExamScreen, AMandatoryAttemptHoldsBothArrowsUntilAnOptionIsTapped)
{
    openExam(twoSectionPaper("60"), "1");
    exam->tapNext();
    EXPECT_TRUE(ts::waitFor([&] { return message() == ExamNavigation::kAttemptFirst; }));
    EXPECT_EQ(current(), 1);
    // Selected, then unselected: still attempted for the arrows.
    exam->pager()->page(0)->tapOption(1);
    // The second tap takes the selection back. The arrows go by the attempted flag, which must
    // survive that.
    exam->pager()->page(0)->tapOption(1);
    // The flag arrives through the bloc some time after the tap; an arrow tapped earlier would
    // still be judged by the old value. The list may be empty at first, hence the check before
    // at(0), which is question 1.
    ASSERT_TRUE(ts::waitFor([&] {
        const auto& flags = *std::get<IsQuestionAttemptedState>(tk::read<IsAttemptedBloc>(m_navigator).state()).flags;
        return !flags.isEmpty() && flags.at(0);
    }));
    exam->tapNext();
    ASSERT_TRUE(reaches(2));
    // Question 2 has not been attempted, so going back is held as well as going forward.
    exam->tapPrevious();
    EXPECT_TRUE(ts::waitFor([&] { return message() == ExamNavigation::kAttemptFirst; }));
    exam->tapSaveAndNext();
    EXPECT_TRUE(reaches(3)) << "\"Save & Next\" moves on regardless";
    // The side panel's circles do nothing.
    exam->openEndDrawer();
    exam->endDrawer()->tapQuestion(1);
    EXPECT_EQ(current(), 3);
    // A circle that moves closes the panel, so a panel still open is a second sign that nothing
    // happened.
    EXPECT_TRUE(exam->isEndDrawerOpen());
}

TEST_F(ExamScreen, ClearResponseDropsTheAnswerAndItsFlag)
{
    TestAnswerPaper paper = twoSectionPaper("60");
    // The selected option and state 2 are set together, so the paper opens as one whose first
    // question has been answered.
    paper.testSections[0].questions[0].options[0].selected = true;
    paper.testSections[0].questions[0].state = 2;
    openExam(paper);
    exam->tapClearResponse();
    // The state must drop to 1, which counts as unattempted, and not to 0, which would fall out of
    // the counts.
    ASSERT_TRUE(ts::waitFor([&] { return currentPaper().testSections.at(0).questions.at(0).state == 1; }));
    EXPECT_FALSE(currentPaper().testSections.at(0).questions.at(0).options.at(0).selected);
}

TEST_F(ExamScreen, TheSidePanelCountsAndSubmitsASection)
{
    TestAnswerPaper paper = twoSectionPaper("20+30");
    // Question 1 is attempted, 2 is marked and 3 keeps its initial state, so each count of the
    // first section should be 1.
    paper.testSections[0].questions[0].state = 2;
    paper.testSections[0].questions[1].state = 3;
    openExam(paper);
    exam->openEndDrawer();
    TestEndDrawer* drawer = exam->endDrawer();
    // Looks inside the first section's entry, so a label of the same name elsewhere in the panel
    // cannot answer for it.
    const auto countOf = [drawer](const char* name) {
        return drawer->findChild<QWidget*>(QStringLiteral("sectionEntry0"))
            ->findChild<QLabel*>(QString::fromLatin1(name))
            ->text();
    };
    EXPECT_EQ(countOf("markedCount"), u"1");
    EXPECT_EQ(countOf("attemptedCount"), u"1");
    EXPECT_EQ(countOf("unattemptedCount"), u"1");
    ASSERT_NE(drawer->findChild<QWidget*>(QStringLiteral("submitSection")), nullptr);

    drawer->toggleSection(1);
    // The current question is 1, so circle 4 crosses the locked boundary and must be refused.
    drawer->tapQuestion(4);
    EXPECT_TRUE(ts::waitFor([&] { return message() == kLocked; }));
    // Started without waiting for its result: the dialog it opens is answered by the click below,
    // so waiting here would never end.
    tk::detach(drawer->confirmSubmitSection());
    QWidget* yes = nullptr;
    // The lambda stores the button as it polls, so `yes` is set once the wait succeeds.
    ASSERT_TRUE(ts::waitFor([&] { return (yes = window()->findChild<QWidget*>(QStringLiteral("submitSectionYes"))); }));
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_TRUE(reaches(4)) << "YES goes to the next section's first question";
    EXPECT_FALSE(exam->isEndDrawerOpen());
}

TEST_F(ExamScreen, AWholeTestTimeHidesSubmitSectionAndLetsCirclesMove)
{
    openExam(twoSectionPaper("60"));
    exam->openEndDrawer();
    EXPECT_EQ(exam->endDrawer()->findChild<QWidget*>(QStringLiteral("submitSection")), nullptr);
    // Moves from s1 straight to the last question, which the same circles refuse under a "+" time.
    exam->endDrawer()->tapQuestion(5);
    EXPECT_TRUE(reaches(5));
    EXPECT_FALSE(exam->isEndDrawerOpen());
    EXPECT_FALSE(showsControl("nextArrow")) << "the last page has no next arrow";
    exam->tapSaveAndNext();
    EXPECT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"ConfirmSubmissionDialogBox"; }))
        << "the end offers the submission";
}

TEST_F(ExamScreen, AFailedStartOffersRetryAndBack)
{
    // The failing reply is in place before the screen opens, and no journal is stored, so there is
    // no saved paper to resume from.
    server.on("GET", "/papers/501", FakeReply::json({{"message", "gone"}}, 500));
    // The steps of openExam() are done by hand because it stores a journal and waits for the first
    // page, which does not come here.
    start(new QWidget);
    exam = new TestScreen(examOf(twoSectionPaper("60")), QStringLiteral("-1"), ConfigurationModel{});
    (void)m_navigator->push(tk::pageRoute(exam));
    ASSERT_TRUE(ts::waitFor([&] { return control("examRetry") != nullptr; }));
    EXPECT_FALSE(exam->findChild<QLabel*>(QStringLiteral("examErrorText"))->text().isEmpty());

    TestAttemptJournal journal{.paper = twoSectionPaper("60"), .attempted = {}, .seed = -1};
    (void)LocalRepo().setTestAttemptJournal(local_repo_keys::testAttemptJournal(kUserId, QStringLiteral("501")),
                                            journal);
    // Replaces the failing reply for the same address, so the retry finds a stored journal and a
    // readable paper file.
    servePaperFile(twoSectionPaper("60"));
    QTest::mouseClick(control("examRetry"), Qt::LeftButton);
    EXPECT_TRUE(ts::waitFor([&] { return exam->pager() && exam->pager()->page(0); }));
}

} // namespace

// A running exam asks before a back request (Esc, Alt+Left, the mouse's back
// button) closes it: "NO" keeps the test, "YES" leaves it.
TEST_F(ExamScreen, BackDuringTheExamAsksFirst)
{
    openExam(twoSectionPaper("60"));
    // Leaving may delete the screen, so it is watched through a QPointer and not through the
    // fixture's raw pointer.
    const QPointer<TestScreen> shown = exam;
    // Waits for the dialog's button and clicks it; false means the dialog did not show up.
    const auto answer = [this](const char* button) {
        QWidget* found = nullptr;
        if (!ts::waitFor([&] { return (found = window()->findChild<QWidget*>(QString::fromLatin1(button))); }))
            return false;
        QTest::mouseClick(found, Qt::LeftButton);
        return true;
    };
    m_navigator->back();
    ASSERT_TRUE(answer("leaveTestNo"));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    // Checked after a pause, so a screen that closed with a delay would be noticed.
    EXPECT_TRUE(shown && shown->isVisible()) << "NO left the test";

    // Asks a second time: a "NO" must not switch the question off for the next request.
    m_navigator->back();
    ASSERT_TRUE(answer("leaveTestYes"));
    // A deleted screen and a hidden one both count as left.
    EXPECT_TRUE(ts::waitFor([&] { return !shown || !shown->isVisible(); })) << "YES kept the test";
}
