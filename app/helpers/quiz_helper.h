#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

// The one way to open a quiz by its id, as course items and the players do:
// its questions are fetched and, when there are any, the quiz page opens on
// them with `title`, without a quiz record or next steps. No wait dialog; an
// empty quiz opens nothing, and a failed request opens nothing and ends the
// task with the failure.
namespace QuizHelper {

QCoro::Task<> openQuiz(const QWidget* context, QString quizId, QString title);

} // namespace QuizHelper
