#pragma once

#include "app/models/community/doubt_teacher_data.h"
#include "app/models/list_response.h"

// The answer of "get/getteacherbycourse": the teachers of one course.
struct DoubtTeacherResponse final
    : ListResponse<DoubtTeacherResponse, DoubtTeacherData, ReplyKey::status, ReplyKey::message, ReplyKey::data> {};
