/*
 * Reads an asked question together with its nested matches, and writes both back.
 */
#include "app/models/community/doubtnut_question_data.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DoubtnutQuestionData DoubtnutQuestionData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The three texts are read before the matches, so with several faults a broken text is the one
    // reported.
    return {.questionId = read.text("question_id"),
            .ocrText = read.text("ocr_text"),
            .questionImage = read.text("question_image"),
            .matchedQuestions =
                read.optRecords("matched_questions", &MatchedQuestion::fromJson).value_or(QList<MatchedQuestion>())};
}

tk::Json DoubtnutQuestionData::toJson() const
{
    // The list is written even when empty, so an absent or null one comes back as [].
    return {{"question_id", questionId},
            {"ocr_text", ocrText},
            {"question_image", questionImage},
            {"matched_questions", jsonList(matchedQuestions, &MatchedQuestion::toJson)}};
}
