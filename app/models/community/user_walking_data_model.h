#pragma once

#include "app/models/community/user_walk_data.h"
#include "app/models/list_envelopes.h"

// The answer of "get/userwalkingtracker": the user's walks.
struct UserWalkingDataModel final : StatusMsgListEnvelope<UserWalkingDataModel, UserWalkData> {};
