#pragma once

#include "app/models/courses/course_sub_category_data_model.h"
#include "app/models/list_envelopes.h"

// The answer of the sub-category list of one exam category.
struct CourseSubCategoryResponseModel final
    : StatusMsgListEnvelope<CourseSubCategoryResponseModel, CourseSubCategoryDataModel> {};
