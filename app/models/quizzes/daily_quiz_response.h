#pragma once

#include "app/models/list_response.h"
#include "app/models/quizzes/daily_quiz_data.h"

// The answer of the daily-quiz exam names.
struct DailyQuizResponse final : ListResponse<DailyQuizResponse, DailyQuizData, ReplyKey::status, ReplyKey::msg,
                                              ReplyKey::data, ReplyKey::message> {};
