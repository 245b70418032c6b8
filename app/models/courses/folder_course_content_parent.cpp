/*
 * Reads and writes the reply of the parent lookup, keeping a missing list apart from an empty one
 * in both directions.
 */
#include "app/models/courses/folder_course_content_parent.h"

#include "app/models/json_or_null.h"
#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

FolderCourseContentParent FolderCourseContentParent::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.message = read.optText("message"),
            .status = read.optInteger("status"),
            .data = read.optRecords("data", &ContentParentData::fromJson),
            .total = read.optInteger("total")};
}

tk::Json FolderCourseContentParent::toJson() const
{
    tk::Json json = {{"message", jsonOrNull(message)}, {"status", jsonOrNull(status)}};
    // A missing list leaves the key out, where the other members would be written as null; an
    // empty list is still written.
    if (data) {
        json["data"] = jsonList(*data, &ContentParentData::toJson);
    }
    // Set after data so that total stays the last key.
    json["total"] = jsonOrNull(total);
    return json;
}
