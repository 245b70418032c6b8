/*
 * Fetches a quiz's questions asynchronously, then hands them to a newly made page, provided the
 * calling widget still exists.
 */
#include "app/helpers/quiz_helper.h"

#include "app/api/network_helper.h"
#include "app/helpers/page_route.h"
#include "app/models/quizzes/quiz_questions_data.h"
#include "app/screens/quiz_questions/quiz_questions_page.h"
#include "toolkit/json/json.h"

#include <QPointer>
#include <QWidget>

namespace QuizHelper {

QCoro::Task<> openQuiz(const QWidget* context, QString quizId, QString title)
{
    // The widget can be destroyed while the request is awaited; the guard then reads null and no
    // page is made.
    const QPointer<const QWidget> guard(context);
    const NetworkHelper api;
    tk::Json query = tk::Json::object();
    query["start"] = QStringLiteral("-1");
    // Copies the id, because the original is moved into the page after the request.
    query["quizid"] = quizId;
    QList<QuizQuestionsData> questions = co_await api.getQuizQuestions(std::move(query));
    if (!guard || questions.isEmpty())
        co_return;
    moveTo(guard, new QuizQuestionsPage({.questions = std::move(questions),
                                         .title = std::move(title),
                                         .quiz = std::nullopt,
                                         .showNextSteps = false,
                                         .quizId = std::move(quizId)}));
}

} // namespace QuizHelper
