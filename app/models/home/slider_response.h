#pragma once

#include "app/models/home/slider_data.h"
#include "app/models/list_response.h"

// The answer of the banner slider.
struct SliderResponse final
    : ListResponse<SliderResponse, SliderData, ReplyKey::message, ReplyKey::status, ReplyKey::data, ReplyKey::total> {};
