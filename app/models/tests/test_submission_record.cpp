/*
 * Saves and restores the journal entry of a submission, which gains keys as the submission
 * advances.
 */
#include "app/models/tests/test_submission_record.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestSubmissionRecord TestSubmissionRecord::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The last two may be absent, which is how an entry saved before the upload reads back.
    return {.testId = read.text("test_id"),
            .testSeriesId = read.text("test_series_id"),
            .answerFile = read.text("answer_file"),
            .timeRemaining = read.integer("time_remaining"),
            .score = read.number("score"),
            .seriesId = read.text("series_id"),
            .answerUrl = read.optText("answer_url"),
            .endBody = read.optText("end_body")};
}

tk::Json TestSubmissionRecord::toJson() const
{
    tk::Json json = {{"test_id", testId},
                     {"test_series_id", testSeriesId},
                     {"answer_file", answerFile},
                     {"time_remaining", timeRemaining},
                     {"score", score},
                     {"series_id", seriesId}};
    // Written only once known: an entry has six keys at first, seven with the answer address and
    // eight with the end body too.
    if (answerUrl)
        json["answer_url"] = *answerUrl;
    if (endBody)
        json["end_body"] = *endBody;
    return json;
}
