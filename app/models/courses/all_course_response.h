#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/list_envelopes.h"

// The answer of the course lists and of each level of the folder catalogue:
// courses and, in the folder catalogue, folders (any "type" but "COURSE").
struct AllCourseResponse final : MessageStatusListEnvelope<AllCourseResponse, AllCourseData> {};
