/*
 * Reads the reply to a paper request and writes it back under the same four keys, keeping the
 * paper itself as raw JSON.
 */
#include "app/models/tests/test_maker_generate_questions_response.h"

#include "toolkit/json/strict_reader.h"

TestMakerGenerateQuestionsResponse TestMakerGenerateQuestionsResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    TestMakerGenerateQuestionsResponse reply{.status = read.integer("status"), .msg = read.text("msg")};
    // Without an object here, `data` keeps its default null, and toJson writes that null.
    if (const std::optional<tk::StrictReader> paper = read.optObject("data")) {
        reply.data = paper->json();
    }
    reply.message = read.text("message");
    return reply;
}

tk::Json TestMakerGenerateQuestionsResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", data}, {"message", message}};
}
