#include "app/models/quizzes/omr_submission_record.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

OmrSubmissionRecord OmrSubmissionRecord::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.testId = read.text("test_id"),
            .testSeriesId = read.text("test_series_id"),
            .stamp = read.text("stamp"),
            .answerFile = read.text("answer_file"),
            .answerUrl = read.optText("answer_url"),
            .endBody = read.optText("end_body")};
}

tk::Json OmrSubmissionRecord::toJson() const
{
    tk::Json json = {
        {"test_id", testId}, {"test_series_id", testSeriesId}, {"stamp", stamp}, {"answer_file", answerFile}};
    if (answerUrl)
        json["answer_url"] = *answerUrl;
    if (endBody)
        json["end_body"] = *endBody;
    return json;
}
