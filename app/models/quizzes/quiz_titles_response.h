#pragma once

#include "app/models/list_envelopes.h"
#include "app/models/quizzes/quiz_titles_data.h"

// The answer of the quiz lists ("get/quiztitles" and the course and
// current-affairs quiz lists).
struct QuizTitlesResponse final : StatusMsgListEnvelope<QuizTitlesResponse, QuizTitlesData> {};
