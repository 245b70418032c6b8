#include "app/models/quizzes/qna_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

namespace {

QString textForm(const tk::StrictReader& read, std::string_view key)
{
    const tk::Json& value = read.raw(key);
    return value.is_null() ? QString() : tk::dartText(value);
}

} // namespace

QnaResponse QnaResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = textForm(read, "id"),
            .subjectiveTestId = textForm(read, "subjective_test_id"),
            .subjectiveResultId = textForm(read, "subjective_result_id"),
            .questionId = textForm(read, "question_id"),
            .userId = textForm(read, "user_id"),
            .answer = textForm(read, "answer"),
            .remarks = textForm(read, "remarks"),
            .question = textForm(read, "question")};
}

tk::Json QnaResponse::toJson() const
{
    return {{"id", id},
            {"subjective_test_id", subjectiveTestId},
            {"subjective_result_id", subjectiveResultId},
            {"question_id", questionId},
            {"user_id", userId},
            {"answer", answer},
            {"remarks", remarks},
            {"question", question}};
}
