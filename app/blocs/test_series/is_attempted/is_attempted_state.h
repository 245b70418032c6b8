#pragma once

#include <QList>

#include <memory>
#include <variant>

// The controller's one list of flags, flag k - 1 for question k. Marking a
// question changes the list in place, so whoever holds the state reads the
// current flags; states compare by the list's identity, so only a new list
// is announced.
struct IsQuestionAttemptedState {
    std::shared_ptr<QList<bool>> flags = std::make_shared<QList<bool>>();
    bool operator==(const IsQuestionAttemptedState&) const = default;
};

using IsAttemptedState = std::variant<IsQuestionAttemptedState>;
