#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/list_response.h"

#include <QString>

// The answer of the course lookup by id, which the server sends as JSON text
// without marking it as JSON.
struct CourseByIdResponseModel final : ListResponse<CourseByIdResponseModel, AllCourseData, ReplyKey::message,
                                                    ReplyKey::msg, ReplyKey::status, ReplyKey::data> {
    // fromJson of the object the JSON text holds; tk::FormatError for
    // malformed text or one that holds anything but an object.
    [[nodiscard]] static CourseByIdResponseModel fromRawJson(const QString& text);
};
