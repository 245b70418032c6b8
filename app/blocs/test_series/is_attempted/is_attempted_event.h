#pragma once

#include <QtGlobal>

#include <variant>

// A new list of `count` flags, all false unless the attempt resumes from its
// journal. Sent after GetJsonModelEvent, which opens the journal.
struct InitiateListEvent {
    qsizetype count = 0;
    bool operator==(const InitiateListEvent&) const = default;
};
struct MarkQuestionAsAttempted {
    qint64 questionNumber = 0;
    bool attempted = false;
    bool operator==(const MarkQuestionAsAttempted&) const = default;
};

using IsAttemptedEvent = std::variant<InitiateListEvent, MarkQuestionAsAttempted>;
