#include "app/models/quizzes/daily_quiz_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DailyQuizData DailyQuizData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.exam = read.text("exam")};
}

tk::Json DailyQuizData::toJson() const
{
    return {{"exam", exam}};
}
