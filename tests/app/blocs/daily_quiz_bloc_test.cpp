// The quiz controller on the API fixture: what each load asks, the states
// each ends in (empty lists, replies that do not parse, failures), and that
// each state names the request it answers when loads overlap.

#include "app/blocs/daily_quiz/daily_quiz_bloc.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"

#include <chrono>
#include <ostream>
#include <vector>

void PrintTo(const DailyQuizError& state, std::ostream* out)
{
    *out << "DailyQuizError \"" << state.message.toStdString() << '"';
}

void PrintTo(const QuizQuestionsError& state, std::ostream* out)
{
    *out << "QuizQuestionsError \"" << state.message.toStdString() << '"';
}

namespace {

using ts::FakeReply;
using QuizStates = std::vector<DailyQuizState>;
using namespace std::chrono_literals;

const QString kTitlesPath = QStringLiteral("/api/get/quiztitles");
const QString kQuestionsPath = QStringLiteral("/api/get/quizquestion");
const QString kRankPath = QStringLiteral("/api/get/get_quiz_rank");

tk::Json quizJson(const char* id, const char* exam)
{
    return {{"id", id},
            {"title", std::string("Quiz ") + id},
            {"exam", exam},
            {"datetime", "2026-03-01 09:00:00"},
            {"datetimestart", "2026-03-01 09:00:00"},
            {"datetimeend", "2026-03-01T21:00:00"}};
}

tk::Json questionJson(const char* id)
{
    tk::Json question = tk::Json::object();
    for (const char* key :
         {"quiz_id",        "question",       "option_1",         "option_2",         "option_3",
          "option_4",       "option_5",       "solution_heading", "solution_text",    "solution_image",
          "solution_video", "correct_score",  "negative_score",   "difficulty_level", "question_image",
          "option_image_1", "option_image_2", "option_image_3",   "option_image_4",   "option_image_5"})
        question[key] = "";
    question["id"] = id;
    question["answer"] = "2";
    return question;
}

tk::Json titlesReply(tk::Json quizzes)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(quizzes)}, {"message", "ok"}};
}

tk::Json questionsReply(tk::Json questions)
{
    const auto total = questions.size();
    return {{"status", 200}, {"message", "ok"}, {"data", std::move(questions)}, {"total", total}};
}

QuizTitlesData quizNamed(const char* id, const char* exam)
{
    return QuizTitlesData::fromJson(quizJson(id, exam));
}

class DailyQuizBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }

    QuizStates statesAfter(const std::vector<DailyQuizEvent>& events, std::size_t count)
    {
        DailyQuizBloc bloc{NetworkHelper()};
        return ts::statesAfter(bloc, events, count);
    }
};

const LoadQuizTitles kLatest{.start = QStringLiteral("-1"), .exam = QString()};
const LoadQuizTitles kSsc{.start = QStringLiteral("-1"), .exam = QStringLiteral("SSC CGL")};

TEST_F(DailyQuizBlocTest, EachLoadAsksItsEndpointAndEndsInItsLoadedEmptyOrErrorState)
{
    tk::Json withoutId = questionJson("31");
    withoutId.erase("id");
    tk::Json badEnd = quizJson("4", "SSC CGL");
    badEnd["datetimeend"] = "soon";
    const QuizTitlesData quiz = quizNamed("3", "SSC CGL");
    const LoadQuizQuestions questions{
        .start = QStringLiteral("-1"), .pageTitle = QStringLiteral("SSC CGL"), .quiz = quiz};
    const LoadQuizRank rank{
        .marks = QStringLiteral("3"), .maxMarks = QStringLiteral("4"), .quizId = QStringLiteral("3")};
    const QuizRankData rankData{.rank = 4, .total = 90, .fullScorers = 2};
    const struct {
        const char* name;
        DailyQuizEvent event;
        QString path;
        FakeReply reply;
        ts::QueryItems sent;
        QuizStates states;
    } cases[] = {
        {"a list",
         kSsc,
         kTitlesPath,
         FakeReply::json(titlesReply({quizJson("3", "SSC CGL"), quizJson("5", "SSC CGL")})),
         {{"start", "-1"}, {"userid", "41"}, {"uniqueexam", "SSC CGL"}},
         {QuizTitlesLoading{.exam = "SSC CGL"},
          QuizTitlesLoaded{.exam = "SSC CGL", .quizzes = {quiz, quizNamed("5", "SSC CGL")}}}},
        {"the latest, none",
         kLatest,
         kTitlesPath,
         FakeReply::json(titlesReply(tk::Json::array())),
         {{"start", "-1"}, {"userid", "41"}, {"uniqueexam", ""}},
         {QuizTitlesLoading{}, NoQuizTitles{}}},
        {"a list with one end that does not read",
         kSsc,
         kTitlesPath,
         FakeReply::json(titlesReply({quizJson("3", "SSC CGL"), badEnd})),
         {{"start", "-1"}, {"userid", "41"}, {"uniqueexam", "SSC CGL"}},
         {QuizTitlesLoading{.exam = "SSC CGL"},
          DailyQuizError{.exam = "SSC CGL",
                         .message = R"("data[1].datetimeend": expected an ISO 8601 date-time, got "soon")"}}},
        {"questions",
         questions,
         kQuestionsPath,
         FakeReply::json(questionsReply({questionJson("31")})),
         {{"start", "-1"}, {"quizid", "3"}},
         {QuizQuestionsLoading{.quizId = "3"},
          QuizQuestionsLoaded{
              .questions = {QuizQuestionsData::fromJson(questionJson("31"))}, .pageTitle = "SSC CGL", .quiz = quiz}}},
        {"no questions",
         questions,
         kQuestionsPath,
         FakeReply::json(questionsReply(tk::Json::array())),
         {{"start", "-1"}, {"quizid", "3"}},
         {QuizQuestionsLoading{.quizId = "3"}, QuizQuestionsNoData{.quizId = "3"}}},
        {"a question without its id",
         questions,
         kQuestionsPath,
         FakeReply::json(questionsReply({withoutId})),
         {{"start", "-1"}, {"quizid", "3"}},
         {QuizQuestionsLoading{.quizId = "3"},
          QuizQuestionsError{.quizId = "3", .message = R"("data[0].id": missing (expected a string))"}}},
        {"a rank",
         rank,
         kRankPath,
         FakeReply::json(
             {{"status", 200}, {"message", 1}, {"data", {{"rank", 4}, {"total", 90}, {"full_scorers", 2}}}}),
         {{"user_id", "41"}, {"quiz_id", "3"}, {"marks", "3"}, {"max_marks", "4"}},
         {QuizRankLoading{.quizId = "3"}, QuizRankLoaded{.quizId = "3", .rank = rankData}}},
        {"a rank whose message is text",
         rank,
         kRankPath,
         FakeReply::json(
             {{"status", 200}, {"message", "ok"}, {"data", {{"rank", 4}, {"total", 90}, {"full_scorers", 2}}}}),
         {{"user_id", "41"}, {"quiz_id", "3"}, {"marks", "3"}, {"max_marks", "4"}},
         {QuizRankLoading{.quizId = "3"},
          QuizQuestionsError{
              .quizId = "3", .message = R"("message": expected an integer, got a string)", .forRank = true}}},
        {"a rank the server refuses",
         rank,
         kRankPath,
         FakeReply::json({{"status", 500}, {"message", "down"}}, 500),
         {{"user_id", "41"}, {"quiz_id", "3"}, {"marks", "3"}, {"max_marks", "4"}},
         {QuizRankLoading{.quizId = "3"}, QuizQuestionsError{.quizId = "3", .message = "down", .forRank = true}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.clearRequests();
        server.on("GET", each.path, each.reply);
        EXPECT_EQ(statesAfter({each.event}, each.states.size()), each.states);
        const QList<ts::RecordedRequest> sent = server.requestsTo(each.path);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().query, each.sent);
    }
}

// Two tabs' lists overlap: the slower exam's reply comes last, and each state
// names its own exam, so neither tab takes the other's list.
TEST_F(DailyQuizBlocTest, OverlappingListsEachNameTheirExam)
{
    server.on("GET", kTitlesPath, [](const ts::RecordedRequest& request) {
        const QString exam = request.queryValue(u"uniqueexam").value_or(QString());
        const FakeReply reply = FakeReply::json(titlesReply({quizJson(exam.isEmpty() ? "1" : "2", "SSC CGL")}));
        return exam.isEmpty() ? reply.delayedBy(200ms) : reply;
    });
    const QuizStates states = statesAfter({kLatest, kSsc}, 4);
    EXPECT_EQ(states, (QuizStates{QuizTitlesLoading{}, QuizTitlesLoading{.exam = "SSC CGL"},
                                  QuizTitlesLoaded{.exam = "SSC CGL", .quizzes = {quizNamed("2", "SSC CGL")}},
                                  QuizTitlesLoaded{.quizzes = {quizNamed("1", "SSC CGL")}}}));
}

} // namespace
