#pragma once

#include "app/models/tests/question_details.h"
#include "app/models/tests/test_answer_paper.h"

#include <functional>

struct UpdateOptionEvent;

// How the paper controller changes an answer paper. Each change makes a new
// paper whose sections are copies; only the question it concerns is a new
// object, every other one is taken over as it is.
namespace answer_paper_changes {

// `paper` with the question numbered `number` (in the primary language)
// replaced by `change` of it; an unchanged copy when no question has that
// number.
[[nodiscard]] TestAnswerPaper withQuestion(const TestAnswerPaper& paper, qint64 number,
                                           const std::function<QuestionDetails(const QuestionDetails&)>& change);

// The question after an option tap, a clear or a typed answer. Its state
// becomes the event's kind when the event selects, 1 (not answered)
// otherwise. A typed answer replaces the earlier one: when it matches the
// expected text (of the option the question's "answer" names), that option
// is selected and holds the typed text in "optionval"; otherwise that option
// is unselected and the typed option is added.
[[nodiscard]] QuestionDetails answeredQuestion(const QuestionDetails& question, const UpdateOptionEvent& event);

} // namespace answer_paper_changes
