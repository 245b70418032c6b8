#pragma once

#include <QString>

// The outcome an answer list shows. `all` lists every outcome, each
// section's correct questions first, then its incorrect, then its
// unattempted ones.
enum class AnswerSummaryType { correct, incorrect, unattempted, all };

// "AnswerSummaryType." followed by the value's name.
[[nodiscard]] QString answerSummaryTypeText(AnswerSummaryType type);
