#include "app/blocs/daily_quiz/daily_quiz_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

QString quizFailureText()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace

DailyQuizBloc::DailyQuizBloc(NetworkHelper networkHelper)
    : tk::Bloc<DailyQuizEvent, DailyQuizState>(QuizTitleInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadQuizTitles>([this](LoadQuizTitles event, tk::Emitter<DailyQuizState> emit) {
        return loadQuizTitles(std::move(event), std::move(emit));
    });
    on<LoadQuizQuestions>([this](LoadQuizQuestions event, tk::Emitter<DailyQuizState> emit) {
        return loadQuizQuestions(std::move(event), std::move(emit));
    });
    on<LoadQuizRank>([this](LoadQuizRank event, tk::Emitter<DailyQuizState> emit) {
        return loadQuizRank(std::move(event), std::move(emit));
    });
}

QCoro::Task<> DailyQuizBloc::loadQuizTitles(LoadQuizTitles event, tk::Emitter<DailyQuizState> emit)
{
    emit(QuizTitlesLoading{.exam = event.exam});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    std::optional<DailyQuizState> next;
    try {
        tk::Json query = tk::Json::object();
        query["start"] = event.start;
        query["userid"] = LocalRepo().getUserId();
        query["uniqueexam"] = event.exam;
        QList<QuizTitlesData> quizzes = co_await api.getQuizTitles(std::move(query));
        if (quizzes.isEmpty())
            next = NoQuizTitles{.exam = event.exam};
        else
            next = QuizTitlesLoaded{.exam = event.exam, .quizzes = std::move(quizzes)};
    } catch (...) {
        next = DailyQuizError{.exam = event.exam, .message = quizFailureText()};
    }
    emit(std::move(*next));
}

QCoro::Task<> DailyQuizBloc::loadQuizQuestions(LoadQuizQuestions event, tk::Emitter<DailyQuizState> emit)
{
    emit(QuizQuestionsLoading{.quizId = event.quiz.id});
    const NetworkHelper api = m_networkHelper;
    std::optional<DailyQuizState> next;
    try {
        tk::Json query = tk::Json::object();
        query["start"] = QStringLiteral("-1");
        query["quizid"] = event.quiz.id;
        QList<QuizQuestionsData> questions = co_await api.getQuizQuestions(std::move(query));
        if (questions.isEmpty())
            next = QuizQuestionsNoData{.quizId = event.quiz.id};
        else
            next = QuizQuestionsLoaded{
                .questions = std::move(questions), .pageTitle = event.pageTitle, .quiz = std::move(event.quiz)};
    } catch (...) {
        next = QuizQuestionsError{.quizId = event.quiz.id, .message = quizFailureText()};
    }
    emit(std::move(*next));
}

QCoro::Task<> DailyQuizBloc::loadQuizRank(LoadQuizRank event, tk::Emitter<DailyQuizState> emit)
{
    emit(QuizRankLoading{.quizId = event.quizId});
    const NetworkHelper api = m_networkHelper;
    std::optional<DailyQuizState> next;
    try {
        tk::Json query = tk::Json::object();
        query["user_id"] = LocalRepo().getUserId();
        query["quiz_id"] = event.quizId;
        query["marks"] = event.marks;
        query["max_marks"] = event.maxMarks;
        QuizRankData rank = co_await api.getQuizRank(std::move(query));
        next = QuizRankLoaded{.quizId = event.quizId, .rank = rank};
    } catch (...) {
        next = QuizQuestionsError{.quizId = event.quizId, .message = quizFailureText(), .forRank = true};
    }
    emit(std::move(*next));
}
