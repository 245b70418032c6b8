#pragma once

#include <QtGlobal>

#include <variant>

// The 1-based number of the question on screen.
struct CurrentQuestionNumberState {
    qint64 questionNumber = 1;
    bool operator==(const CurrentQuestionNumberState&) const = default;
};

using QuestionNumberState = std::variant<CurrentQuestionNumberState>;
