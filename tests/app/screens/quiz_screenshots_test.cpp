// Pictures of the quiz screens painted on a real display for a person to look
// at: a tab with a card of each status, a maths question with its instant
// solution, the overview without next steps and the solutions. Written to the
// folder named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/screens/daily_quiz/quiz_tab_titles.h"
#include "app/screens/overview_quiz/quiz_overview.h"
#include "app/screens/quiz_questions/quiz_question_option_card.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "app/screens/quiz_solutions/quiz_solutions.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTest>

#include <chrono>

namespace {

using ts::FakeReply;
using namespace std::chrono_literals;

// The sample question that the question, overview and solutions screens share. Its right answer is
// option 1, since 1 + 3 = 4 and 1 × 3 = 3 fit x² - 4x + 3 = 0, and the other options are wrong.
QuizQuestionsData mathsQuestion()
{
    // Raw string literals keep the TeX backslashes and the \( \) delimiters as written; in
    // ordinary literals each backslash would need doubling.
    return QuizQuestionsData{.id = QStringLiteral("1"),
                             .quizId = QStringLiteral("601"),
                             .question = QStringLiteral(R"(<p>The roots of \(x^2 - 4x + 3 = 0\) are</p>)"),
                             .option1 = QStringLiteral(R"(\(x = 1, 3\))"),
                             .option2 = QStringLiteral(R"(\(x = -1, -3\))"),
                             .option3 = QStringLiteral(R"(\(x = 2 \pm \sqrt{2}\))"),
                             .option4 = QStringLiteral(R"(\(x = 4, -1\))"),
                             .answer = QStringLiteral("1"),
                             .solutionHeading = QStringLiteral("<p><b>Factorise</b></p>"),
                             .solutionText = QStringLiteral(R"(<p>\((x-1)(x-3) = 0\), so \(x = 1\) or \(x = 3\)</p>)"),
                             .solutionVideo = QStringLiteral("https://cdn.example.com/solution.mp4"),
                             .correctScore = QStringLiteral("4"),
                             .negativeScore = QStringLiteral("-1")};
}

class QuizScreenshots : public fixture::AppRootTest {
protected:
    // The clock is set before any screen is built, because the quiz dates in the test are chosen
    // around 10:00 on 10 March 2026. The blank start page gives later screens something to be
    // pushed onto.
    void SetUp() override
    {
        AppRootTest::SetUp();
        clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
        start(new QWidget);
        window()->resize(480, 900);
    }

    void push(QWidget* screen) { (void)m_navigator->push(tk::pageRoute(screen)); }

    // The condition never holds, so the wait runs its full 1500 ms of real time and lets loading
    // and painting settle before the capture. Its result is always a timeout and is dropped.
    void picture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, 1500ms);
        captureWindow(name);
    }
};

TEST_F(QuizScreenshots, TheTabsCardsQuestionOverviewAndSolutions)
{
    // The start time goes out under both "datetime" and "datetimestart", so the two keys cannot
    // disagree.
    const auto quiz = [](const char* id, const char* title, const char* start, const char* end) {
        return tk::Json{{"id", id},          {"title", title},         {"exam", "JEE Main"},
                        {"datetime", start}, {"datetimestart", start}, {"datetimeend", end}};
    };
    // One quiz for each status against the clock at 10 March, 10:00: the first is open from 09:00
    // to 21:00, the second starts two days later and the third ended on 2 March. The reply is
    // registered before the page that asks for it is pushed.
    server.on("GET", "/api/get/quiztitles",
              FakeReply::json(
                  {{"status", 200},
                   {"msg", ""},
                   {"message", "ok"},
                   {"data",
                    {quiz("1", "Quadratic Equations — Daily Practice", "2026-03-10 09:00:00", "2026-03-10 21:00:00"),
                     quiz("2", "Number Series Challenge", "2026-03-12 09:30:00", "2026-03-12 11:00:00"),
                     quiz("3", "Cell Biology Warm-up", "2026-03-01 09:00:00", "2026-03-02 09:00:00")}}}));
    push(new QuizTabTitles(QStringLiteral("JEE Main")));
    ASSERT_TRUE(shows(QStringLiteral("Test has ended")));
    picture(QStringLiteral("quiz-cards-each-status"));

    push(new QuizQuestionsPage({.questions = {mathsQuestion(), mathsQuestion()},
                                .title = QStringLiteral("JEE Main"),
                                .quiz = std::nullopt,
                                .showNextSteps = true,
                                .quizId = QStringLiteral("601")}));
    // Filled in by the wait below, which looks the card up afresh on each try.
    QWidget* option = nullptr;
    ASSERT_TRUE(ts::waitFor([&] {
        const QList<QuizQuestionOptionCard*> cards = window()->findChildren<QuizQuestionOptionCard*>();
        // Index 2 is the third card found, so the list needs at least three entries before it is
        // read. A shorter list gives null and the wait goes on.
        option = cards.size() > 2 ? cards.at(2) : nullptr;
        return option && option->isVisible();
    }));
    // The instant solution is expected only after an option has been chosen, so this click has to
    // come before the wait for its heading.
    QTest::mouseClick(option, Qt::LeftButton);
    ASSERT_TRUE(shows(QStringLiteral("Solution : ")));
    picture(QStringLiteral("quiz-question-maths-instant-solution"));

    // The rank text awaited below is made from this reply: rank 12 and total 348 read as "12/348".
    server.on("GET", "/api/get/get_quiz_rank",
              FakeReply::json(
                  {{"status", 200}, {"message", 1}, {"data", {{"rank", 12}, {"total", 348}, {"full_scorers", 5}}}}));
    push(new QuizOverview({.answers = {mathsQuestion().copyWith(QStringLiteral("1"))},
                           .questionCount = QStringLiteral("2"),
                           .quizId = QStringLiteral("601"),
                           .questions = {mathsQuestion()},
                           .showNextSteps = false,
                           .quiz = std::nullopt}));
    ASSERT_TRUE(shows(QStringLiteral("Your Rank:12/348")));
    picture(QStringLiteral("quiz-overview-without-next-steps"));

    // The sample question carries a solutionVideo, which gives the solutions page a video to
    // offer.
    push(new QuizSolutions({mathsQuestion(), mathsQuestion()}));
    ASSERT_TRUE(shows(QStringLiteral("Watch Video Solution")));
    picture(QStringLiteral("quiz-solutions"));
}

} // namespace
