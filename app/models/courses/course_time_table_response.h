#pragma once

#include "app/models/courses/course_time_table_data.h"
#include "app/models/list_response.h"

// The answer of a course's timetable of upcoming classes.
struct CourseTimeTableResponse final : ListResponse<CourseTimeTableResponse, CourseTimeTableData, ReplyKey::status,
                                                    ReplyKey::msg, ReplyKey::data, ReplyKey::message, ReplyKey::total> {
};
