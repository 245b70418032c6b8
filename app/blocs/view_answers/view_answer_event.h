#pragma once

#include <QString>

#include <variant>

// Asks for the video answer of one matched question.
struct LoadAnswer {
    // The asked question's id.
    QString parentId;
    // The tapped match's id.
    QString questionId;
    bool operator==(const LoadAnswer&) const = default;
};

using ViewAnswerEvent = std::variant<LoadAnswer>;
