#pragma once

#include "app/models/tests/question_details.h"

#include <QList>
#include <QString>

#include <variant>

// What the saved-questions controller reports.
struct SavedQuestionsInitial {
    bool operator==(const SavedQuestionsInitial&) const = default;
};
struct SavedQuestionsLoading {
    bool operator==(const SavedQuestionsLoading&) const = default;
};
// The server's list, numbered from 1.
struct SavedQuestionsLoaded {
    QList<QuestionDetails> questions;
    bool operator==(const SavedQuestionsLoaded&) const = default;
};
struct SavedQuestionsNoData {
    bool operator==(const SavedQuestionsNoData&) const = default;
};
struct SavedQuestionsError {
    // The failure's text.
    QString message;
    bool operator==(const SavedQuestionsError&) const = default;
};
// The in-memory list changed. The time (milliseconds since the epoch) makes
// every refresh a new state.
struct RefreshedSavedQuestionState {
    qint64 refreshedAt = 0;
    bool operator==(const RefreshedSavedQuestionState&) const = default;
};
struct RemovedFromBookmarked {
    QuestionDetails question;
    bool operator==(const RemovedFromBookmarked&) const = default;
};

using SavedQuestionsState =
    std::variant<SavedQuestionsInitial, SavedQuestionsLoading, SavedQuestionsLoaded, SavedQuestionsNoData,
                 SavedQuestionsError, RefreshedSavedQuestionState, RemovedFromBookmarked>;
