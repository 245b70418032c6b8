#pragma once

#include <QtGlobal>

#include <variant>

// Sent on every move between questions, after the pager has moved.
struct UpdateCurrentQuestionNumberEvent {
    qint64 currQuestionNumber = 1;
    bool operator==(const UpdateCurrentQuestionNumberEvent&) const = default;
};

using QuestionNumberEvent = std::variant<UpdateCurrentQuestionNumberEvent>;
