#pragma once

#include "app/models/library/store_data.h"
#include "app/models/list_response.h"

// The answer of the store's product list.
struct StoreResponse final
    : ListResponse<StoreResponse, StoreData, ReplyKey::status, ReplyKey::message, ReplyKey::data> {};
