#pragma once

#include "app/models/library/feed_data.h"
#include "app/models/list_response.h"

// The answer of the posts feed.
struct FeedResponse final
    : ListResponse<FeedResponse, FeedData, ReplyKey::status, ReplyKey::message, ReplyKey::data, ReplyKey::total> {};
