#pragma once

#include "app/models/home/app_category_data.h"
#include "app/models/list_response.h"

// The answer of the institute's app categories.
struct AppCategoriesResponse final
    : ListResponse<AppCategoriesResponse, AppCategoryData, ReplyKey::message, ReplyKey::status, ReplyKey::data> {};
