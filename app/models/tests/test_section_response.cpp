/*
 * Maps the section-list reply to a record and back, and builds its debug text from the same JSON
 * that toJson gives.
 */
#include "app/models/tests/test_section_response.h"

#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestSectionResponse TestSectionResponse::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.status = read.integer("status"),
            .msg = read.text("msg"),
            .data = read.records("data", &SectionDetails::fromJson),
            .message = read.text("message")};
}

tk::Json TestSectionResponse::toJson() const
{
    return {{"status", status}, {"msg", msg}, {"data", jsonList(data, &SectionDetails::toJson)}, {"message", message}};
}

QString TestSectionResponse::toString() const
{
    // The text for "data" is passed in separately, so the sections show in their own debug form
    // rather than as raw JSON.
    return recordDebugText(u"TestSectionResponse", toJson(), {{"data", recordListDebugText(data)}});
}
