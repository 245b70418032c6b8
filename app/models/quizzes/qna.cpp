#include "app/models/quizzes/qna.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

QNA QNA::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.optText("id"),
            .subjectiveTestId = read.optText("subjective_test_id"),
            .questionText = read.optText("question_text")};
}

tk::Json QNA::toJson() const
{
    return {{"id", jsonOrNull(id)},
            {"subjective_test_id", jsonOrNull(subjectiveTestId)},
            {"question_text", jsonOrNull(questionText)}};
}
