#include "app/models/quizzes/quiz_rank_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

QuizRankResponse QuizRankResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .message = read.integer("message"),
            .data = read.record("data", &QuizRankData::fromJson)};
}

tk::Json QuizRankResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", data.toJson()}};
}
