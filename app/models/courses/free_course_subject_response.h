#pragma once

#include "app/models/courses/free_course_subject_data.h"
#include "app/models/list_response.h"

// The answer of an exam's free-class subjects.
struct FreeCourseSubjectResponse final
    : ListResponse<FreeCourseSubjectResponse, FreeCourseSubjectData, ReplyKey::status, ReplyKey::msg, ReplyKey::data,
                   ReplyKey::message> {};
