#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// How a subjective test is answered: one uploaded PDF sheet, one typed
// solution, or one typed answer per listed question.
enum class SubjectiveTestResponseType { pdf, text, qna };

// The member whose wire text equals the lower-cased text form of `value`;
// none for an absent (null) value or one that matches no member.
[[nodiscard]] std::optional<SubjectiveTestResponseType> subjectiveTestResponseTypeFromJson(const tk::Json& value);

// The wire text: "pdf", "text" or "qna".
[[nodiscard]] QString subjectiveTestResponseTypeToJson(SubjectiveTestResponseType type);
