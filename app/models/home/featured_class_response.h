#pragma once

#include "app/models/home/featured_class_data.h"
#include "app/models/list_response.h"

// The answer of the featured classes.
struct FeaturedClassResponse final : ListResponse<FeaturedClassResponse, FeaturedClassData, ReplyKey::status,
                                                  ReplyKey::msg, ReplyKey::data, ReplyKey::message, ReplyKey::total> {};
