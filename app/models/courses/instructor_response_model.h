#pragma once

#include "app/models/courses/instructor_data_model.h"
#include "app/models/list_response.h"

// The answer of a course's instructor list: "status", "data", "message", all
// required.
struct InstructorResponseModel final
    : ListResponse<InstructorResponseModel, InstructorDataModel, ReplyKey::status, ReplyKey::data, ReplyKey::message> {
};
