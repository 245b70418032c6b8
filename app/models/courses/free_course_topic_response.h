#pragma once

#include "app/models/courses/free_course_topic_data.h"
#include "app/models/list_response.h"

// The answer of a subject's free-class topics.
struct FreeCourseTopicResponse final : ListResponse<FreeCourseTopicResponse, FreeCourseTopicData, ReplyKey::status,
                                                    ReplyKey::msg, ReplyKey::data, ReplyKey::message> {};
