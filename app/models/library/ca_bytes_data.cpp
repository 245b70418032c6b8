/*
 * Converts a news picture record to and from JSON, holding its date as a QDateTime.
 */
#include "app/models/library/ca_bytes_data.h"

#include "app/models/record_field_kinds.h"

CaBytesData CaBytesData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"),
            .language = read.text("language"),
            .imageUrl = read.text("image_url"),
            .addedOn = readDateTime(read, "added_on")};
}

tk::Json CaBytesData::toJson() const
{
    // The date is formatted anew, so its text may differ from the one received.
    return {{"id", id}, {"language", language}, {"image_url", imageUrl}, {"added_on", tk::toIso8601String(addedOn)}};
}
