/*
 * Turns the FAQ reply into questions and back, leaving each list entry to FaqData.
 */
#include "app/models/courses/faq_response.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

FaqResponse FaqResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // Absent and null data both become an empty list, so toJson cannot tell them from a reply that
    // had no questions.
    return {.message = read.optText("message"),
            .status = read.optInteger("status"),
            .data = read.optRecords("data", &FaqData::fromJson).value_or(QList<FaqData>())};
}

tk::Json FaqResponse::toJson() const
{
    return {
        {"message", jsonOrNull(message)}, {"status", jsonOrNull(status)}, {"data", jsonList(data, &FaqData::toJson)}};
}
