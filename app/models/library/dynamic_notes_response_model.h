#pragma once

#include "app/models/library/dynamic_notes_data_model.h"
#include "app/models/list_response.h"

// The answer of one dynamic-notes category's PDFs.
struct DynamicNotesResponseModel final
    : ListResponse<DynamicNotesResponseModel, DynamicNotesDataModel, ReplyKey::status, ReplyKey::msg, ReplyKey::data,
                   ReplyKey::message> {};
