#pragma once

#include "toolkit/json/json.h"

// The members both result summaries (OverviewEntity, SectionOverviewEntity)
// write after their score, in this order: the three counts, the total and
// the four times.
template<typename Summary>
void writeResultCounts(tk::Json& json, const Summary& summary)
{
    json["correct"] = summary.correct;
    json["incorrect"] = summary.incorrect;
    json["unattempted"] = summary.unattempted;
    json["total"] = summary.total;
    json["correctAnswerTimeConsumed"] = summary.correctAnswerTimeConsumed;
    json["wrongAnswerTimeConsumed"] = summary.wrongAnswerTimeConsumed;
    json["unAttemptedAnswerTimeConsumed"] = summary.unAttemptedAnswerTimeConsumed;
    json["totalTimeConsumed"] = summary.totalTimeConsumed;
}
