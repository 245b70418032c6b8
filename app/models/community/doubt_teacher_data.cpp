/*
 * Converts a teacher's two required texts by hand, and a failed read throws before any record is
 * returned.
 */
#include "app/models/community/doubt_teacher_data.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

DoubtTeacherData DoubtTeacherData::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.id = read.text("id"), .name = read.text("name")};
}

tk::Json DoubtTeacherData::toJson() const
{
    return {{"id", id}, {"name", name}};
}
