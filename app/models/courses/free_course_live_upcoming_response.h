#pragma once

#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/list_response.h"

// The answer of an exam's free live, or live and upcoming, classes.
struct FreeCourseLiveUpcomingResponse final
    : ListResponse<FreeCourseLiveUpcomingResponse, FreeCourseLiveUpcomingData, ReplyKey::status, ReplyKey::msg,
                   ReplyKey::data, ReplyKey::message, ReplyKey::total> {};
