#include "app/models/quizzes/quiz_rank_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

QuizRankData QuizRankData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.rank = read.integer("rank"), .total = read.integer("total"), .fullScorers = read.integer("full_scorers")};
}

tk::Json QuizRankData::toJson() const
{
    return {{"rank", rank}, {"total", total}, {"full_scorers", fullScorers}};
}
