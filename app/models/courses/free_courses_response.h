#pragma once

#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/list_response.h"

// The answer of the exams that have free classes.
struct FreeCoursesResponse final
    : ListResponse<FreeCoursesResponse, FreeCoursesExamData, ReplyKey::message, ReplyKey::status, ReplyKey::data> {};
