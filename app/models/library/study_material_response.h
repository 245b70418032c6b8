#pragma once

#include "app/models/library/study_material_data.h"
#include "app/models/list_response.h"

// The answer of a study-material list by kind.
struct StudyMaterialResponse final : ListResponse<StudyMaterialResponse, StudyMaterialData, ReplyKey::message,
                                                  ReplyKey::status, ReplyKey::data, ReplyKey::total> {};
