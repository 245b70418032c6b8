/*
 * Turns an outcome into its fixed text through one switch.
 */
#include "app/models/tests/answer_summary_type.h"

QString answerSummaryTypeText(AnswerSummaryType type)
{
    switch (type) {
    case AnswerSummaryType::correct:
        return QStringLiteral("AnswerSummaryType.correct");
    case AnswerSummaryType::incorrect:
        return QStringLiteral("AnswerSummaryType.incorrect");
    case AnswerSummaryType::unattempted:
        return QStringLiteral("AnswerSummaryType.unattempted");
    case AnswerSummaryType::all:
        break;
    }
    // Reached for all, and also for a value outside the enumerators, so every path returns a text.
    return QStringLiteral("AnswerSummaryType.all");
}
