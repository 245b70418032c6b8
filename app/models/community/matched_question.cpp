/*
 * Converts one match to and from JSON, key by key.
 */
#include "app/models/community/matched_question.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

MatchedQuestion MatchedQuestion::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Braced initialisers run from left to right and must follow the declaration order, so the
    // first faulty key in this order is the one reported.
    return {.questionId = read.text("question_id"),
            .ocrText = read.text("ocr_text"),
            .subject = read.text("subject"),
            .chapter = read.text("chapter"),
            .resourceType = read.text("resource_type")};
}

tk::Json MatchedQuestion::toJson() const
{
    return {{"question_id", questionId},
            {"ocr_text", ocrText},
            {"subject", subject},
            {"chapter", chapter},
            {"resource_type", resourceType}};
}
