#pragma once

#include "app/models/community/doubt_exam_data.h"
#include "app/models/list_envelopes.h"

// The answer of "doubt/get_doubt_exams".
struct DoubtExamResponse final : StatusMsgListEnvelope<DoubtExamResponse, DoubtExamData> {};
