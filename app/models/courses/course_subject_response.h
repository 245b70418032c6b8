#pragma once

#include "app/models/courses/course_subject_data.h"
#include "app/models/list_envelopes.h"

// The answer of the subject list of a classic course.
struct CourseSubjectResponse final : StatusMsgListEnvelope<CourseSubjectResponse, CourseSubjectData> {};
