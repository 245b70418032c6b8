#include "app/models/quizzes/post_subjective_test_response.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

PostSubjectiveTestResponse PostSubjectiveTestResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    const tk::Json& data = read.raw("data");
    return {.status = read.integer("status"),
            .message = read.text("message"),
            .data = data.is_null() ? 0 : tk::parseInteger(tk::dartText(data)).value_or(0)};
}

tk::Json PostSubjectiveTestResponse::toJson() const
{
    return {{"status", status}, {"message", message}, {"data", data}};
}
