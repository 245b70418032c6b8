#include "app/models/quizzes/subjective_test_attempt_response.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

SubjectiveTestAttemptResponse SubjectiveTestAttemptResponse::fromJson(const tk::Json& json)
{
    return {.result = tk::StrictReader(json).optRecord("result", &SubjectiveTestAttemptResult::fromJson)};
}

tk::Json SubjectiveTestAttemptResponse::toJson() const
{
    return {{"result", jsonOrNull(result)}};
}
