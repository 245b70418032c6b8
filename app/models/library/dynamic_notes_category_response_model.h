#pragma once

#include "app/models/library/dynamic_notes_category_data_model.h"
#include "app/models/list_response.h"

// The answer of the dynamic notes' categories.
struct DynamicNotesCategoryResponseModel final
    : ListResponse<DynamicNotesCategoryResponseModel, DynamicNotesCategoryDataModel, ReplyKey::status, ReplyKey::msg,
                   ReplyKey::data, ReplyKey::message> {};
