#pragma once

#include "app/models/library/ca_videos_data.h"
#include "app/models/list_response.h"

// The answer of the current-affairs videos.
struct CaVideosResponse final : ListResponse<CaVideosResponse, CaVideosData, ReplyKey::status, ReplyKey::msg,
                                             ReplyKey::data, ReplyKey::message, ReplyKey::total> {};
