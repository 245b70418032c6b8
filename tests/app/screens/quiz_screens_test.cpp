// The quiz screens on the offscreen platform against the loopback fake
// standing for the API: the card status and the tab's tap check by the clock,
// the quiz page's picks and moves, the score, the daily-quiz tabs and their
// wait-dialog listener, the overview, the solutions, opening a quiz by id and
// the quiz series' paging.

#include "app/blocs/daily_quiz/daily_quiz_bloc.h"
#include "app/helpers/quiz_helper.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/quizzes/daily_quiz_data.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/screens/daily_quiz/daily_quiz.h"
#include "app/screens/daily_quiz/daily_quiz_card.h"
#include "app/screens/daily_quiz/quiz_live_window.h"
#include "app/screens/daily_quiz/quiz_tab_titles.h"
#include "app/screens/overview_quiz/quiz_overview.h"
#include "app/screens/overview_quiz/quiz_score.h"
#include "app/screens/quiz_questions/quiz_attempt.h"
#include "app/screens/quiz_questions/quiz_question_option_card.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "app/screens/quiz_series/quiz_series.h"
#include "app/screens/quiz_series/quiz_series_card.h"
#include "app/screens/quiz_solutions/quiz_solutions.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/offline_text.h"
#include "app/ui/test_html_widget_selector.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <chrono>

namespace {

using ts::FakeReply;
using namespace std::chrono_literals;

// Feeds canned JSON replies to the quiz screens and checks what they show, which routes are open
// and which queries the fake server recorded. The builders below make quizzes, questions and
// replies. The live window, the attempt and the score are tested on plain values, while the tests
// on QuizScreensTest push real widgets onto a navigator whose clock stands at kNow, so the dates
// given to a quiz decide whether it is live. Replies are registered before the screen that asks
// for them is opened. Loads finish later, so a test first waits for a text, a route or a request
// count and then checks the rest.
const QString kTitlesPath = QStringLiteral("/api/get/quiztitles");
const QString kQuestionsPath = QStringLiteral("/api/get/quizquestion");
const QString kRankPath = QStringLiteral("/api/get/get_quiz_rank");
const QString kSeriesPath = QStringLiteral("/api/get/quiz_test_series");

// Both start fields get the same value, and both solution switches are on by default. A test that
// needs other values passes them in changes.
tk::Json quizJson(const char* id, const char* exam, const char* start, const char* end,
                  tk::Json changes = tk::Json::object())
{
    tk::Json json = {{"id", id},
                     {"title", std::string("Quiz ") + id},
                     {"exam", exam},
                     {"datetime", start},
                     {"datetimestart", start},
                     {"datetimeend", end},
                     {"show_solutions", "1"},
                     {"show_instant_solution", "1"}};
    // Merged last, so a key in changes replaces the default: {"show_solutions", "0"} turns off the
    // "1" set above, and a key not named there keeps its default.
    json.update(changes);
    return json;
}

// Goes through fromJson rather than filling the fields, so the window tests also cover how the
// date strings are parsed.
QuizTitlesData quiz(const char* start, const char* end)
{
    return QuizTitlesData::fromJson(quizJson("3", "SSC CGL", start, end));
}

// A question whose option `answer` is right, scored `correct` and `negative`.
QuizQuestionsData question(const char* id, const char* answer, const char* correct = "1", const char* negative = "0")
{
    // option5 and the pictures stay empty, so the quiz page shows four options for such a
    // question. A test that wants a fifth sets option5 or optionImage5 itself. An answer such as
    // "x" or "9" is allowed and stands for a question with no right option.
    QuizQuestionsData made{.id = QString::fromLatin1(id),
                           .quizId = QStringLiteral("3"),
                           .question = QStringLiteral("Question %1").arg(QLatin1StringView(id)),
                           .option1 = QStringLiteral("One"),
                           .option2 = QStringLiteral("Two"),
                           .option3 = QStringLiteral("Three"),
                           .option4 = QStringLiteral("Four"),
                           .answer = QString::fromLatin1(answer),
                           .correctScore = QString::fromLatin1(correct),
                           .negativeScore = QString::fromLatin1(negative)};
    return made;
}

tk::Json questionsReply(const QList<QuizQuestionsData>& questions)
{
    tk::Json data = tk::Json::array();
    for (const QuizQuestionsData& each : questions)
        data.push_back(each.toJson());
    // data is copied into the reply, not moved: the members are evaluated from left to right, so a
    // move here would leave total counting an emptied array.
    return {{"status", 200}, {"message", "ok"}, {"data", data}, {"total", data.size()}};
}

// Takes the array by value and moves it into the reply, so a caller can pass a temporary without a
// further copy.
tk::Json titlesReply(tk::Json quizzes)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(quizzes)}, {"message", "ok"}};
}

// The rank screen shows these numbers as "Your Rank:4/90". They do not depend on the marks sent,
// so the tests check the marks in the recorded query instead.
const tk::Json kRankReply = {
    {"status", 200}, {"message", 1}, {"data", {{"rank", 4}, {"total", 90}, {"full_scorers", 1}}}};

// Within the windows below: 10 March 2026, 10:00.
const QDateTime kNow(QDate(2026, 3, 10), QTime(10, 0));

// Runs both checks on the same quiz at the same moment, because they are allowed to differ: with
// equal ends the card keeps the status none while the tab still refuses the tap.
TEST(QuizLiveWindow, TheCardStatusAndTheTabsTapCheckFollowTheWindow)
{
    using Status = quiz_live_window::CardStatus;
    const struct {
        const char* what;
        const char* start;
        const char* end;
        Status status;
        // nullopt means the tap may go on to load the quiz; otherwise this is the exact text of
        // the refusal. The start counts as inside the window, so a quiz starting at 10:00:00 is
        // open at kNow and one starting a second later is not.
        std::optional<QString> refusal;
    } cases[] = {
        {"live", "2026-03-10 09:00:00", "2026-03-10 11:00:00", Status::none, std::nullopt},
        {"starting this very moment", "2026-03-10 10:00:00", "2026-03-10 11:00:00", Status::none, std::nullopt},
        {"not yet live", "2026-03-10 10:00:01", "2026-03-10 11:00:00", Status::notLive, "Quiz has not live yet"},
        {"ended", "2026-03-09 09:00:00", "2026-03-10 09:59:59", Status::ended, "Quiz has ended"},
        // Equal ends never close the card; the tab refuses once they have passed.
        {"equal ends passed", "2026-03-09 09:00:00", "2026-03-09 09:00:00", Status::none, "Quiz has ended"},
        {"equal ends ahead", "2026-03-11 09:00:00", "2026-03-11 09:00:00", Status::none, "Quiz has not live yet"},
        // An end before the start means no end once started.
        {"started, end before start", "2026-03-10 09:00:00", "2026-03-01 09:00:00", Status::none, "Quiz has ended"},
    };
    for (const auto& each : cases) {
        // Adds the case's name to a failure, since the two checks in the loop are the same lines
        // for every row.
        SCOPED_TRACE(each.what);
        const QuizTitlesData shown = quiz(each.start, each.end);
        EXPECT_EQ(quiz_live_window::cardStatus(shown, kNow), each.status);
        EXPECT_EQ(quiz_live_window::tapRefusal(shown, kNow), each.refusal);
    }
    // A course's quiz has no window at all.
    CourseRecordData item;
    // A course record carries no dates. Its quizTitleId becomes the quiz's id and its
    // maxTimeAllowed becomes the time.
    item.quizTitleId = "611";
    item.title = "Chapter quiz";
    item.exam = "JEE";
    item.maxTimeAllowed = "10";
    const QuizTitlesData course = QuizTitlesData::fromCourseRecordData(item);
    EXPECT_EQ(course.id, "611");
    EXPECT_EQ(course.time, "10");
    EXPECT_EQ(quiz_live_window::cardStatus(course, kNow), Status::none);
    EXPECT_EQ(quiz_live_window::tapRefusal(course, kNow), std::nullopt);
    // The absent end is written as null, not as a text, so it stays absent in the JSON too.
    EXPECT_TRUE(course.toJson()["datetimeend"].is_null());
}

// Walks one attempt forward, back and to its end. The position and the current pick are reset by
// moves, while the list of answers only grows; the expected list near the end shows both sides of
// that.
TEST(QuizAttempt, OnePickPerVisitMovesForgetThePickAndTheAnswersStay)
{
    QuizAttempt attempt({question("1", "2"), question("2", "x"), question("3", "4"), question("4", "1")}, true);
    // A pick reveals the right option; a second tap on the same visit does nothing.
    EXPECT_TRUE(attempt.pick(3));
    // Refused because option 3 was already picked on this visit. The refused tap must not be
    // recorded either: the answers checked below start with "1=3" and hold no entry for it at this
    // place.
    EXPECT_FALSE(attempt.pick(2));
    EXPECT_TRUE(attempt.solutionShown());
    using Look = QuizAttempt::OptionLook;
    // The right option is 2 and the pick was 3, so 2 is lit but keeps status "0" (not picked), 3
    // gets "2" (picked and wrong) and 1 stays plain.
    EXPECT_EQ(attempt.optionLook(2), (Look{.status = "0", .highlight = true}));
    EXPECT_EQ(attempt.optionLook(3), (Look{.status = "2"}));
    EXPECT_EQ(attempt.optionLook(1), (Look{.status = "0"}));
    // An answer that is no option's number: the pick shows wrong, nothing lit.
    ASSERT_TRUE(attempt.forward());
    // 0 means no pick, which works because options are numbered from 1.
    EXPECT_EQ(attempt.picked(), 0);
    EXPECT_FALSE(attempt.solutionShown());
    EXPECT_TRUE(attempt.pick(1));
    EXPECT_EQ(attempt.optionLook(1), (Look{.status = "2"}));
    // Option 1 is already covered by the comparison above, where highlight is left at false, so
    // the loop starts at 2.
    for (int option = 2; option <= 5; ++option)
        EXPECT_FALSE(attempt.optionLook(option).highlight) << option;
    // Back to an answered question: unanswered again, and a second answer counts.
    attempt.back();
    EXPECT_EQ(attempt.index(), 0);
    EXPECT_TRUE(attempt.pick(2));
    // Now the pick is the right option: status "1", and lit as well.
    EXPECT_EQ(attempt.optionLook(2), (Look{.status = "1", .highlight = true}));
    attempt.back();
    EXPECT_EQ(attempt.index(), 0) << "the first question stays";
    ASSERT_TRUE(attempt.forward());
    ASSERT_TRUE(attempt.forward());
    // The third step from index 0 reaches index 3, the last of the four questions.
    ASSERT_TRUE(attempt.forward());
    EXPECT_TRUE(attempt.isLast());
    EXPECT_FALSE(attempt.forward()) << "the last question's forward move finishes";
    // Goes back to the first question without dropping what was answered.
    attempt.clear();
    EXPECT_EQ(attempt.index(), 0);
    QStringList answers;
    for (const QuizQuestionsData& answer : attempt.answers())
        answers.append(answer.id + u'=' + answer.chosenOption);
    // In the order of the picks, with question 1 listed twice: 3 on the first visit and 2 on the
    // second. Nothing is replaced here, so whoever reads the list must settle repeats, as
    // quizScore() does.
    EXPECT_EQ(answers, (QStringList{"1=3", "2=1", "1=2"}));
    // Without instant solutions the panel stays shut.
    QuizAttempt withoutSolutions({question("1", "2")}, false);
    EXPECT_TRUE(withoutSolutions.pick(2));
    EXPECT_FALSE(withoutSolutions.solutionShown());
}

// Feeds answer lists straight to quizScore(), without an attempt. The first row adds up as 2 + 2 -
// 1 = 3. In the revisit row the earlier right answer worth 4 is dropped, which leaves -1 and not
// 3.
TEST(QuizScore, EachQuestionCountsOnceByItsLatestAnswer)
{
    // Takes the question by value and returns a copy with the chosen option filled in, in the form
    // in which an attempt hands over its answers.
    const auto answered = [](QuizQuestionsData asked, const char* chosen) {
        return asked.copyWith(QString::fromLatin1(chosen));
    };
    const struct {
        const char* what;
        // The order matters when an id occurs twice: the later entry is the one that counts.
        QList<QuizQuestionsData> answers;
        const char* score;
    } cases[] = {
        {"two right at 2, one wrong at -1",
         {answered(question("1", "1", "2", "-1"), "1"), answered(question("2", "2", "2", "-1"), "2"),
          answered(question("3", "3", "2", "-1"), "1")},
         "3"},
        {"nothing picked", {}, "0"},
        {"scores below 1 count 1",
         {answered(question("1", "1", "0"), "1"), answered(question("2", "1", "-2"), "1")},
         "2"},
        {"a score that is not whole counts 1", {answered(question("1", "1", "1.5"), "1")}, "1"},
        {"a penalty that is not whole costs nothing", {answered(question("1", "1", "1", "0.25"), "2")}, "0"},
        {"a penalty costs its size, whatever its sign",
         {answered(question("1", "1", "1", "-1"), "2"), answered(question("2", "1", "1", "1"), "2")},
         "-2"},
        // A revisited question counts by its latest answer, never twice.
        {"right, then wrong on a revisit",
         {answered(question("1", "1", "4", "-1"), "1"), answered(question("1", "1", "4", "-1"), "3")},
         "-1"},
        {"right twice", {answered(question("1", "1", "4"), "1"), answered(question("1", "1", "4"), "1")}, "4"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(quizScore(each.answers), QString::fromLatin1(each.score)) << each.what;
}

// Gives each test a running app with an empty home page, a fixed time and a stored user. Screens
// are pushed on top of that home page, so the route list starts with its empty name and a single
// open screen makes two routes.
class QuizScreensTest : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        // Without this the windows in the quizzes would be judged by another time, and a quiz
        // meant to be live could count as ended.
        clock.setNow(kNow);
        (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41"));
        // The user id is stored before the app starts; it comes back as user_id=41 in the rank
        // request.
        start(new QWidget);
    }

    // The route goes by the class name of the screen, which is what topName() and routeNames() are
    // compared with.
    void push(QWidget* screen) { (void)m_navigator->push(tk::pageRoute(screen)); }

    // The "Attempt" of the card titled `title`.
    [[nodiscard]] ::testing::AssertionResult attempt(const QString& title)
    {
        // The list arrives after its request, so the card is waited for and then looked up again
        // to get the pointer.
        const bool shown = ts::waitFor([&] { return findCard(title) != nullptr; });
        DailyQuizCard* card = findCard(title);
        if (!shown || !card)
            return ::testing::AssertionFailure() << "no card " << title.toStdString();
        auto* button = card->findChild<QAbstractButton*>(QStringLiteral("quizAttempt"));
        // A card whose quiz has ended carries no such button, so a failure here can mean that the
        // card took the quiz for ended.
        if (!button)
            return ::testing::AssertionFailure() << title.toStdString() << " has no Attempt";
        // Success says only that the button was clicked. Whether the quiz opens or a refusal shows
        // comes later, and the caller has to wait for it.
        button->click();
        return ::testing::AssertionSuccess();
    }

    [[nodiscard]] DailyQuizCard* findCard(const QString& title) const
    {
        // Hidden cards are skipped, because pages below the top one stay in the widget tree and
        // may hold a card with the same title.
        for (DailyQuizCard* card : window()->findChildren<DailyQuizCard*>())
            if (card->isVisible() && ts::showsText(card, title))
                return card;
        return nullptr;
    }

    [[nodiscard]] QString topName() const
    {
        const QStringList names = routeNames();
        // back() on an empty list is not allowed, hence the check.
        return names.isEmpty() ? QString() : names.back();
    }
};

TEST_F(QuizScreensTest, TheDailyQuizHasTheLatestTabThenOneTabPerStoredExam)
{
    server.on("GET", kTitlesPath, FakeReply::json(titlesReply(tk::Json::array())));
    push(new DailyQuiz(QStringLiteral("Daily Quiz")));
    ASSERT_TRUE(shows(QStringLiteral("Quiz")));
    EXPECT_EQ(ts::shownTabLabels(window()), (QStringList{"Latest"}));
    EXPECT_TRUE(shows(QStringLiteral("No content available")));
    // One tab makes one request. The count is checked before front(), which needs a non-empty
    // list.
    ASSERT_EQ(server.requestsTo(kTitlesPath).size(), 1);
    EXPECT_EQ(server.requestsTo(kTitlesPath).front().queryValue(u"uniqueexam"), QString());

    (void)LocalRepo().setQuizUniqueExam(
        {DailyQuizData{.exam = QStringLiteral("JEE Main")}, DailyQuizData{.exam = QStringLiteral("NEET")}});
    // The exams were stored just before, so a new page is pushed to pick them up: Latest plus two
    // exams gives three tabs.
    push(new DailyQuiz(QStringLiteral("Daily Quiz")));
    ASSERT_TRUE(ts::waitFor([&] { return ts::shownTabLabels(window()).size() == 3; }));
    EXPECT_EQ(ts::shownTabLabels(window()), (QStringList{"Latest", "JEE Main", "NEET"}));
}

// Two tabs' lists on the one shared controller: each tab shows its own exam's
// list, the slower reply included, never the other's.
TEST_F(QuizScreensTest, EachTabShowsItsOwnExamsListWhenLoadsOverlap)
{
    // Answers by exam so that the replies cross: the tab without an exam gets its list 300 ms
    // late, SSC gets one at once, and NEET gets an error. A tab that took whatever the controller
    // loaded last would show the wrong list here.
    server.on("GET", kTitlesPath, [](const ts::RecordedRequest& request) {
        const QString exam = request.queryValue(u"uniqueexam").value_or(QString());
        if (exam.isEmpty())
            return FakeReply::json(titlesReply({quizJson("1", "NEET", "2026-03-01 09:00:00", "2026-12-01 09:00:00")}))
                .delayedBy(300ms);
        if (exam == u"NEET")
            return FakeReply::json({{"status", 500}, {"message", "NEET list down"}}, 500);
        return FakeReply::json(titlesReply({quizJson("2", "SSC", "2026-03-01 09:00:00", "2026-12-01 09:00:00")}));
    });
    auto* latest = new QuizTabTitles(QString());
    auto* ssc = new QuizTabTitles(QStringLiteral("SSC"));
    auto* neet = new QuizTabTitles(QStringLiteral("NEET"));
    // All three lists sit on one plain page instead of behind a tab bar, so they are visible
    // together and their loads overlap.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(latest);
    column->addWidget(ssc);
    column->addWidget(neet);
    push(page);
    // The slowest reply is awaited first; the other two were sent without a delay, so their tabs
    // are then checked without a wait of their own.
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(latest, QStringLiteral("Quiz 1")); }));
    EXPECT_TRUE(ts::showsText(ssc, QStringLiteral("Quiz 2")));
    EXPECT_FALSE(ts::showsText(ssc, QStringLiteral("Quiz 1")));
    EXPECT_FALSE(ts::showsText(latest, QStringLiteral("Quiz 2")));
    EXPECT_TRUE(ts::showsText(neet, QStringLiteral("NEET list down")));
}

TEST_F(QuizScreensTest, AttemptChecksTheWindowThenOpensTheQuizBehindTheWaitDialog)
{
    // At kNow, quizzes 1, 5 and 6 are live, 2 starts the next day, 3 has ended and 4 has equal
    // ends that have passed. Quiz 4 therefore still has its button and is refused only on the tap.
    server.on("GET", kTitlesPath,
              FakeReply::json(titlesReply({
                  quizJson("1", "SSC", "2026-03-10 09:00:00", "2026-03-10 11:00:00"),
                  quizJson("2", "SSC", "2026-03-11 09:30:00", "2026-03-11 11:00:00"),
                  quizJson("3", "SSC", "2026-03-09 09:00:00", "2026-03-09 11:00:00"),
                  quizJson("4", "SSC", "2026-03-09 09:00:00", "2026-03-09 09:00:00"),
                  quizJson("5", "SSC", "2026-03-10 09:00:00", "2026-03-10 11:00:00"),
                  quizJson("6", "SSC", "2026-03-10 09:00:00", "2026-03-10 11:00:00"),
              })));
    // The live quizzes part ways here: 5 has no questions, 6 loses its connection, and any other
    // id gets two questions.
    server.on("GET", kQuestionsPath, [](const ts::RecordedRequest& request) {
        const QString id = request.queryValue(u"quizid").value_or(QString());
        if (id == u"5")
            return FakeReply::json(questionsReply({}));
        if (id == u"6")
            return FakeReply::drop();
        return FakeReply::json(questionsReply({question("11", "2"), question("12", "1")}));
    });
    push(new QuizTabTitles(QStringLiteral("SSC")));
    ASSERT_TRUE(shows(QStringLiteral("Quiz 1")));
    EXPECT_TRUE(shows(QStringLiteral("Quiz will go live at 2026-03-11 09:30:00")));
    EXPECT_TRUE(shows(QStringLiteral("Test has ended")));
    DailyQuizCard* ended = findCard(QStringLiteral("Quiz 3"));
    ASSERT_TRUE(ended);
    // This is why quiz 3 is missing from the refusals below: there is nothing to tap.
    EXPECT_FALSE(ended->findChild<QAbstractButton*>(QStringLiteral("quizAttempt")));

    // The first two are turned away by the clock before any request, the last two only after the
    // question request has come back.
    const struct {
        const char* title;
        const char* message;
    } refusals[] = {
        {"Quiz 2", "Quiz has not live yet"},
        {"Quiz 4", "Quiz has ended"},
        {"Quiz 5", "No data is available in this quiz !"},
        {"Quiz 6", "Unexpected error occurred while loading the quiz ! "},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.title);
        ASSERT_TRUE(attempt(QString::fromLatin1(each.title)));
        // The whole text is compared, including the blank at the end of the last message.
        EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == QString::fromUtf8(each.message); }));
        // Clears the message so that the next round starts without it.
        tk::Messenger::of(m_navigator).hideCurrentSnackBar();
        // The wait dialog, where there was one, is closed; the list stays.
        EXPECT_TRUE(ts::waitFor([&] { return topName() == u"QuizTabTitles"; }))
            << routeNames().join(u',').toStdString();
    }
    for (const ts::RecordedRequest& asked : server.requestsTo(kQuestionsPath))
        EXPECT_TRUE(asked.queryValue(u"quizid") == u"5" || asked.queryValue(u"quizid") == u"6")
            << "a refused tap loads nothing";

    ASSERT_TRUE(attempt(QStringLiteral("Quiz 1")));
    ASSERT_TRUE(ts::waitFor([&] { return topName() == u"QuizQuestionsPage"; }));
    // Home, the list and the question page make three; a wait dialog left open would be a fourth.
    EXPECT_EQ(routeNames().size(), 3) << "the dialog is gone: " << routeNames().join(u',').toStdString();
    EXPECT_TRUE(shows(QStringLiteral("SSC")));
    EXPECT_TRUE(shows(QStringLiteral("Question 1 / 2")));
}

// Answering on the quiz page: the instant solution, a finished quiz's
// overview in the page's place with its rank, and a failed rank that shows
// the offline panel without closing the list below it.
TEST_F(QuizScreensTest, TheOverviewShowsTheScoreWithTheRankAndAFailedRankClosesNothing)
{
    server.on("GET", kTitlesPath,
              FakeReply::json(titlesReply({quizJson("1", "SSC", "2026-03-10 09:00:00", "2026-03-10 11:00:00")})));
    // Worth 2 marks with option 2 right, and with a solution text so that the panel has something
    // to show.
    QuizQuestionsData first = question("11", "2", "2");
    first.solutionText = QStringLiteral("Because two");
    server.on("GET", kQuestionsPath, FakeReply::json(questionsReply({first, question("12", "1", "2")})));
    server.on("GET", kRankPath, FakeReply::json(kRankReply));
    push(new QuizTabTitles(QStringLiteral("SSC")));
    ASSERT_TRUE(attempt(QStringLiteral("Quiz 1")));
    ASSERT_TRUE(ts::waitFor([&] { return topName() == u"QuizQuestionsPage"; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Two")));
    EXPECT_TRUE(shows(QStringLiteral("Solution : ")));
    EXPECT_TRUE(shows(QStringLiteral("Because two")));
    // Skip is also the way on after an answer. The pick made before it is kept.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Skip")));
    ASSERT_TRUE(shows(QStringLiteral("Question 2 / 2")));
    // Wrong, since option 1 is right here, and the penalty is "0". The total stays at the 2 marks
    // of the first question.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Two")));
    // On the last question the same button finishes the quiz.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Skip")));
    ASSERT_TRUE(ts::waitFor([&] { return topName() == u"QuizOverview"; }));
    // The question page is gone from the list: the overview took its place, so going back leads to
    // the list of quizzes.
    EXPECT_EQ(routeNames(), (QStringList{"", "QuizTabTitles", "QuizOverview"}));
    // The second number is the count of questions, not the 4 marks that could be had; the request
    // below sends the same 2 as max_marks.
    EXPECT_TRUE(shows(QStringLiteral("Your Score:2/2")));
    EXPECT_TRUE(shows(QStringLiteral("Your Rank:4/90")));
    EXPECT_TRUE(shows(QStringLiteral("View Solutions")));
    EXPECT_TRUE(shows(QStringLiteral("Take another quiz")));
    const QList<ts::RecordedRequest> asked = server.requestsTo(kRankPath);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().query,
              (ts::QueryItems{{"user_id", "41"}, {"quiz_id", "1"}, {"marks", "2"}, {"max_marks", "2"}}));

    // Another screen's list on the shared controller leaves the result.
    tk::read<DailyQuizBloc>(window()->findChild<QuizOverview*>())
        .add(LoadQuizTitles{.start = QStringLiteral("-1"), .exam = QStringLiteral("NEET")});
    (void)ts::waitFor([] { return false; }, 200ms);
    // Something that must not happen cannot be waited for, so the fixed pause before this check
    // gives a wrong change time to show. The other pauses of 200 ms in these tests serve the same
    // end.
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Your Rank:4/90")));

    // A rank that fails: the offline panel, and the list below stays open.
    server.on("GET", kRankPath, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    // Opened directly with no answers, on top of the overview that already has its rank.
    push(new QuizOverview({.answers = {},
                           .questionCount = QStringLiteral("2"),
                           .quizId = QStringLiteral("1"),
                           .questions = {first},
                           .showNextSteps = false,
                           .quiz = std::nullopt}));
    // One request came from the first overview; the second belongs to this one.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(kRankPath).size() == 2; }));
    QuizOverview* failed = nullptr;
    ASSERT_TRUE(ts::waitFor([&] {
        // Two overviews are in the tree now, and the last in the list is taken as the one just
        // pushed. The search is repeated on each try because the screen and its panel may not be
        // there yet.
        const QList<QuizOverview*> overviews = window()->findChildren<QuizOverview*>();
        failed = overviews.isEmpty() ? nullptr : overviews.back();
        return failed && failed->findChild<Offline*>() && failed->findChild<Offline*>()->isVisible();
    }));
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(routeNames(), (QStringList{"", "QuizTabTitles", "QuizOverview", "QuizOverview"}));
    EXPECT_TRUE(snackBarText().isEmpty()) << snackBarText().toStdString();
    // An empty list of answers scores 0.
    EXPECT_EQ(server.requestsTo(kRankPath).back().queryValue(u"marks"), u"0");
}

TEST_F(QuizScreensTest, ThePageMovesFinishesAndShowsOptionFiveAndPicturesAsTheQuestionSays)
{
    server.on("GET", kRankPath, FakeReply::json(kRankReply));
    // Option 5 is right and has only a picture. Option 1 has a picture instead of text, and option
    // 2 holds just blanks, which is not the same as empty.
    QuizQuestionsData pictured = question("1", "5");
    pictured.option1.clear();
    pictured.optionImage1 = server.url(QStringLiteral("media/one.png")).toString();
    pictured.option2 = QStringLiteral("  ");
    pictured.optionImage5 = server.url(QStringLiteral("media/five.png")).toString();
    const QuizTitlesData noInstant =
        QuizTitlesData::fromJson(quizJson("7", "SSC", "2026-03-10 09:00:00", "2026-03-10 11:00:00",
                                          {{"show_instant_solution", "0"}, {"show_solutions", "0"}}));
    push(new QuizQuestionsPage({.questions = {pictured, question("2", "1"), question("3", "1"), question("4", "1")},
                                .title = QStringLiteral("SSC"),
                                .quiz = noInstant,
                                .showNextSteps = false,
                                .quizId = QStringLiteral("7")}));
    ASSERT_TRUE(shows(QStringLiteral("Question 1 / 4")));
    // Collects the visible cards anew on each call, since a move to another question changes them.
    // Positions count from 0, so at(3) is option 4.
    const auto optionCards = [this] {
        QList<QuizQuestionOptionCard*> shown;
        for (QuizQuestionOptionCard* card : window()->findChildren<QuizQuestionOptionCard*>())
            if (card->isVisible())
                shown.append(card);
        return shown;
    };
    // Five cards although option5 has no text: the picture alone is enough for the option to be
    // shown.
    ASSERT_TRUE(ts::waitFor([&] { return optionCards().size() == 5; }));
    // The empty text gives way to its picture; the blank one stays text.
    EXPECT_FALSE(optionCards().at(0)->findChild<TestHtmlWidgetSelector*>());
    EXPECT_TRUE(optionCards().at(1)->findChild<TestHtmlWidgetSelector*>());
    QTest::mouseClick(optionCards().at(3), Qt::LeftButton);
    // The size is tested first, so at(4) is not reached while there are fewer cards.
    ASSERT_TRUE(ts::waitFor([&] { return optionCards().size() == 5 && optionCards().at(4)->highlight(); }));
    EXPECT_EQ(optionCards().at(3)->status(), u"2");
    // The switch holds back just the solution panel; the right option is lit all the same, as
    // checked above.
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Solution : "))) << "the quiz shows no instant solutions";
    // Four options where the fifth is blank; Clear goes back to the first.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Skip")));
    ASSERT_TRUE(shows(QStringLiteral("Question 2 / 4")));
    // Question 2 has neither text nor picture for a fifth option.
    EXPECT_TRUE(ts::waitFor([&] { return optionCards().size() == 4; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Clear")));
    ASSERT_TRUE(shows(QStringLiteral("Question 1 / 4")));
    EXPECT_EQ(optionCards().at(4)->highlight(), false) << "a new visit shows the question unanswered";
    // Submit finishes at once; the record's switch hides the solutions.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Submit")));
    ASSERT_TRUE(ts::waitFor([&] { return topName() == u"QuizOverview"; }));
    EXPECT_EQ(routeNames(), (QStringList{"", "QuizOverview"}));
    // The one pick was wrong and carries no penalty, and the quiz has four questions.
    ASSERT_TRUE(shows(QStringLiteral("Your Score:0/4")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("View Solutions")));
    // showNextSteps is false for this page, and the overview keeps to it.
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Home")));
    EXPECT_EQ(server.requestsTo(kRankPath).front().queryValue(u"marks"), u"1");
}

TEST_F(QuizScreensTest, TheSolutionsShowTheRightOptionAndChangeOnlyByTheirButtons)
{
    QuizQuestionsData fifth = question("1", "5");
    fifth.option5 = QStringLiteral("Five");
    fifth.solutionText = QStringLiteral("The fifth.");
    // No option has the number 9, so the lookup gives an empty text instead of failing.
    QuizQuestionsData unnamed = question("2", "9");
    auto* solutions = new QuizSolutions({fifth, unnamed});
    EXPECT_EQ(solutions->getAnswerfromIndex(0), u"Five");
    EXPECT_EQ(solutions->getAnswerfromIndex(1), QString());
    push(solutions);
    ASSERT_TRUE(shows(QStringLiteral("Quiz Solutions")));
    EXPECT_TRUE(shows(QStringLiteral("Question 1 / 2")));
    EXPECT_TRUE(shows(QStringLiteral("Explanation")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Watch Video Solution")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Prev")));
    // Prev on the first page does nothing, and Next on the last page below does the same; the
    // pages do not wrap around.
    EXPECT_EQ(solutions->pager()->currentPage(), 0);
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    // Waits for the page change to take effect before the next click, which must start from the
    // last page.
    ASSERT_TRUE(ts::waitFor([&] { return solutions->pager()->currentPage() == 1; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Next")));
    EXPECT_EQ(solutions->pager()->currentPage(), 1);
}

TEST_F(QuizScreensTest, OpeningAQuizByIdPushesItsPageOnlyWhenItHasQuestions)
{
    // Each id stands for one outcome: 9 is an empty quiz, 8 a failed request, and anything else
    // has one question.
    server.on("GET", kQuestionsPath, [](const ts::RecordedRequest& request) {
        const QString id = request.queryValue(u"quizid").value_or(QString());
        if (id == u"9")
            return FakeReply::json(questionsReply({}));
        if (id == u"8")
            return FakeReply::json({{"status", 500}, {"message", "down"}}, 500);
        return FakeReply::json(questionsReply({question("1", "1")}));
    });
    QWidget* context = window()->findChild<tk::Navigator*>();
    bool failed = false;
    // The lambda captures nothing and takes what it needs as parameters. The closure is a
    // temporary that is gone once the task is first suspended, so captures would dangle, while
    // parameters live on in the coroutine's frame. The flag is passed by reference and must
    // outlive the task, which the wait below sees to.
    tk::detach([](const QWidget* from, bool& failure) -> QCoro::Task<> {
        try {
            co_await QuizHelper::openQuiz(from, QStringLiteral("8"), QStringLiteral("Chapter"));
        } catch (...) {
            failure = true;
        }
    }(context, failed));
    ASSERT_TRUE(ts::waitFor([&] { return failed; })) << "a failed request ends the task with the failure";
    tk::detach(QuizHelper::openQuiz(context, QStringLiteral("9"), QStringLiteral("Chapter")));
    // The failed request for 8 and this one for 9 make two.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(kQuestionsPath).size() == 2; }));
    (void)ts::waitFor([] { return false; }, 200ms);
    // Just the home page is left, so no dialog stays open either.
    EXPECT_EQ(routeNames().size(), 1) << "an empty quiz opens nothing";
    tk::detach(QuizHelper::openQuiz(context, QStringLiteral("7"), QStringLiteral("Chapter")));
    ASSERT_TRUE(ts::waitFor([&] { return topName() == u"QuizQuestionsPage"; }));
    EXPECT_TRUE(shows(QStringLiteral("Chapter")));
    EXPECT_EQ(server.requestsTo(kQuestionsPath).back().query, (ts::QueryItems{{"start", "-1"}, {"quizid", "7"}}));
    // Without a quiz record every pick shows its solution.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("One")));
    // Compare the page above that was given a record with show_instant_solution "0", where the
    // panel stayed shut.
    EXPECT_TRUE(shows(QStringLiteral("Solution : ")));
}

TEST_F(QuizScreensTest, TheSeriesPageOnOneRequestAtATimeNearTheEnd)
{
    // Builds count rows with ids from first on: page(1, 10) gives 1 to 10 and page(11, 3) gives 11
    // to 13.
    const auto page = [](int first, int count) {
        tk::Json data = tk::Json::array();
        for (int id = first; id < first + count; ++id)
            data.push_back({{"id", std::to_string(id)}, {"title", "Series " + std::to_string(id)}, {"logo", ""}});
        return tk::Json{{"status", 200}, {"data", data}};
    };
    // The handler refers to the local page, so it can serve requests only while this test's body
    // runs. The second page comes 300 ms late to leave time for more scrolling while its request
    // is still open.
    server.on("GET", kSeriesPath, [&page](const ts::RecordedRequest& request) {
        const QString start = request.queryValue(u"start").value_or(QString());
        return start == u"0" ? FakeReply::json(page(1, 10)) : FakeReply::json(page(11, 3)).delayedBy(300ms);
    });
    // Low enough that ten rows overflow the window, so nothing more is loaded until the list is
    // scrolled.
    window()->resize(480, 400);
    push(new QuizSeries(QStringLiteral("Quiz Series")));
    ASSERT_TRUE(shows(QStringLiteral("Series 10")));
    EXPECT_TRUE(window()->findChild<QWidget*>(QStringLiteral("quizSeriesMoreRow")));
    auto* list = window()->findChild<QScrollArea*>(QStringLiteral("quizSeriesList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(server.requestsTo(kSeriesPath).size(), 1) << "the rows fill more than the window";
    QScrollBar* bar = list->verticalScrollBar();
    // Stops exactly at the distance from the end at which loading starts; the jump to the end
    // right after it must not start a second request.
    bar->setValue(bar->maximum() - QuizSeries::kLoadMoreDistance);
    bar->setValue(bar->maximum());
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<QWidget*>(QStringLiteral("quizSeriesLoadingMore")); }));
    // A third move near the end, made while the loading row is showing.
    bar->setValue(bar->maximum() - 1);
    ASSERT_TRUE(shows(QStringLiteral("Series 13")));
    const QList<ts::RecordedRequest> asked = server.requestsTo(kSeriesPath);
    ASSERT_EQ(asked.size(), 2) << "one page request at a time";
    // The next page starts after the ten rows already loaded.
    EXPECT_EQ(asked.back().queryValue(u"start"), u"10");
    // The row was there after the full first page and is gone after the short one of three, which
    // is the end of the series.
    EXPECT_FALSE(window()->findChild<QWidget*>(QStringLiteral("quizSeriesMoreRow")));
    EXPECT_EQ(window()->findChildren<QuizSeriesCard*>().size(), 13);

    // Rows shorter than the window are at their end without a scroll.
    window()->resize(480, 2400);
    push(new QuizSeries(QStringLiteral("Quiz Series")));
    // Two requests from the first page and two from this one. The second of them comes without any
    // scrolling, because ten rows do not fill a window 2400 high.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestsTo(kSeriesPath).size() == 4; }));
    EXPECT_EQ(server.requestsTo(kSeriesPath).back().queryValue(u"start"), u"10");
}

} // namespace
