#pragma once

#include "app/models/library/ca_bytes_data.h"
#include "app/models/list_response.h"

// The answer of the current-affairs bytes.
struct CaBytesResponse final
    : ListResponse<CaBytesResponse, CaBytesData, ReplyKey::status, ReplyKey::message, ReplyKey::data> {};
