#pragma once

#include "app/models/community/doubtnut_question_data.h"
#include "app/models/object_envelope.h"

// The answer of "post/doubtnut_ask": the asked question and its matches.
struct DoubtnutAskResponse final : StatusMessageObjectEnvelope<DoubtnutAskResponse, DoubtnutQuestionData> {};
