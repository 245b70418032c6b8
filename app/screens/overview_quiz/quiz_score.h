#pragma once

#include <QList>
#include <QString>

struct QuizQuestionsData;

// The score of a finished quiz, as decimal text (it may be negative), from
// the answers given (copies with the chosen option, in the order given).
// Each question counts once, by its latest answer, so a quiz revisited
// never scores above its maximum: a correct answer earns the question's
// "correct_score" when it is a whole number of at least 1 and 1 otherwise; a
// wrong one costs the whole number in its "negative_score", whatever its
// sign, and nothing when that is not a whole number.
[[nodiscard]] QString quizScore(const QList<QuizQuestionsData>& answers);
