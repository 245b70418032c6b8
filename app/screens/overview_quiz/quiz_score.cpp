#include "app/screens/overview_quiz/quiz_score.h"

#include "app/models/quizzes/quiz_questions_data.h"

#include <QHash>

#include <algorithm>

#include <cstdlib>

namespace {

qint64 wholeNumberOr(const QString& text, qint64 fallback)
{
    bool whole = false;
    const qint64 value = text.toLongLong(&whole);
    return whole ? value : fallback;
}

} // namespace

QString quizScore(const QList<QuizQuestionsData>& answers)
{
    // The answer that counts for each question: its latest.
    QHash<QString, qsizetype> latest;
    for (qsizetype at = 0; at < answers.size(); ++at)
        latest.insert(answers.at(at).id, at);
    qint64 score = 0;
    for (qsizetype at = 0; at < answers.size(); ++at) {
        if (latest.value(answers.at(at).id) != at)
            continue;
        const QuizQuestionsData& answer = answers.at(at);
        if (answer.answer == answer.chosenOption)
            score += std::max<qint64>(wholeNumberOr(answer.correctScore, 1), 1);
        else
            score -= std::llabs(wholeNumberOr(answer.negativeScore, 0));
    }
    return QString::number(score);
}
