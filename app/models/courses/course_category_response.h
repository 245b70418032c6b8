#pragma once

#include "app/models/courses/course_category_data.h"
#include "app/models/list_envelopes.h"

// The answer of the course-category list, for the course and the
// folder-course categories alike.
struct CourseCategoryResponse final : MessageStatusListEnvelope<CourseCategoryResponse, CourseCategoryData> {};
