/*
 * The states of an answer request, held one at a time in a variant. They compare by value, so two
 * ViewAnswerError states with the same text are equal.
 */
#pragma once

#include "app/models/community/answer_video_details.h"

#include <QString>

#include <variant>

struct ViewAnswerInitial {
    bool operator==(const ViewAnswerInitial&) const = default;
};
struct ViewAnswerLoading {
    bool operator==(const ViewAnswerLoading&) const = default;
};
struct ViewAnswerLoaded {
    AnswerVideoDetails answer;
    bool operator==(const ViewAnswerLoaded&) const = default;
};
struct ViewAnswerError {
    // The failure's text.
    QString message;
    bool operator==(const ViewAnswerError&) const = default;
};

using ViewAnswerState = std::variant<ViewAnswerInitial, ViewAnswerLoading, ViewAnswerLoaded, ViewAnswerError>;
