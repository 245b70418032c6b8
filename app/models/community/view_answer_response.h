#pragma once

#include "app/models/community/answer_video_details.h"
#include "app/models/object_envelope.h"

// The answer of "post/doubtnut_view_answer".
struct ViewAnswerResponse final : StatusMessageObjectEnvelope<ViewAnswerResponse, AnswerVideoDetails> {};
