#pragma once

#include "app/models/community/testimonial_data.h"
#include "app/models/list_response.h"

// The answer of the approved testimonials.
struct TestimonialResponse final : ListResponse<TestimonialResponse, TestimonialData, ReplyKey::status, ReplyKey::total,
                                                ReplyKey::data, ReplyKey::message> {};
