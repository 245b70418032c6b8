#pragma once

#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/list_response.h"

// The answer of a topic's recorded free classes.
struct FreeCourseRecordedResponse final
    : ListResponse<FreeCourseRecordedResponse, FreeCourseRecordedData, ReplyKey::status, ReplyKey::msg, ReplyKey::data,
                   ReplyKey::message, ReplyKey::total> {};
