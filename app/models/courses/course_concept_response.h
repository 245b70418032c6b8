#pragma once

#include "app/models/courses/course_concept_data.h"
#include "app/models/list_envelopes.h"

// The answer of the concept list of one topic.
struct CourseConceptResponse final : StatusMsgListEnvelope<CourseConceptResponse, CourseConceptData> {};
