#pragma once

#include "app/models/list_response.h"
#include "app/models/quizzes/quiz_questions_data.h"

// The answer of "get/quizquestion": the questions of one quiz.
struct QuizQuestionsResponse final : ListResponse<QuizQuestionsResponse, QuizQuestionsData, ReplyKey::status,
                                                  ReplyKey::message, ReplyKey::data, ReplyKey::total> {};
