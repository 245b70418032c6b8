/*
 * Ties screen ids to factories that unpack a request's arguments by position and return a new
 * screen.
 */
#include "app/screens/quiz_screens.h"

#include "app/config/screen_factories.h"
#include "app/screens/daily_quiz/daily_quiz.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "app/screens/quiz_series/quiz_series.h"

#include <QVariant>

// The positions and types read here are the contract with the code that requests a screen; the
// compiler does not check them.
void addQuizScreens(ScreenFactories& factories)
{
    // (title)
    factories.add(ScreenId::DailyQuiz,
                  [](const ScreenRequest& spec) { return new DailyQuiz(spec.arguments.value(0).toString()); });
    factories.add(ScreenId::QuizSeries,
                  [](const ScreenRequest& spec) { return new QuizSeries(spec.arguments.value(0).toString()); });
    // (questions, title, quiz record or none, next steps, quiz id)
    factories.add(ScreenId::QuizQuestionsPage, [](const ScreenRequest& spec) {
        // A value that cannot become a quiz record turns into nullopt, which the quiz page takes
        // as instant solutions on.
        const QVariant quiz = spec.arguments.value(2);
        return new QuizQuestionsPage(
            {.questions = spec.arguments.value(0).value<QList<QuizQuestionsData>>(),
             .title = spec.arguments.value(1).toString(),
             .quiz = quiz.canConvert<QuizTitlesData>() ? std::optional(quiz.value<QuizTitlesData>()) : std::nullopt,
             .showNextSteps = spec.arguments.value(3).toBool(),
             .quizId = spec.arguments.value(4).toString()});
    });
}
