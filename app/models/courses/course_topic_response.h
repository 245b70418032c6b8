#pragma once

#include "app/models/courses/course_topic_data.h"
#include "app/models/list_envelopes.h"

// The answer of the topic list of one subject.
struct CourseTopicResponse final : StatusMsgListEnvelope<CourseTopicResponse, CourseTopicData> {};
