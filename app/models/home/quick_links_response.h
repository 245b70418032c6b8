#pragma once

#include "app/models/home/quick_link_data.h"
#include "app/models/list_response.h"

// The answer of the quick links.
struct QuickLinksResponse final : ListResponse<QuickLinksResponse, QuickLinkData, ReplyKey::status, ReplyKey::msg,
                                               ReplyKey::data, ReplyKey::message> {};
