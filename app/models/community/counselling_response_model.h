#pragma once

#include "app/models/community/counselling_data_model.h"
#include "app/models/list_envelopes.h"

// The answer of "get/counsellinglist".
struct CounsellingResponseModel final : StatusMsgListEnvelope<CounsellingResponseModel, CounsellingDataModel> {};
