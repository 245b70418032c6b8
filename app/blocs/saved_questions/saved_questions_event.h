#pragma once

#include "app/models/tests/question_details.h"

#include <variant>

// What the saved-questions screens and the bookmark toggle ask of the
// saved-questions controller.

// Fetches the saved list from the server.
struct LoadSavedQuestionsEvent {
    bool operator==(const LoadSavedQuestionsEvent&) const = default;
};
// A card's question stopped being saved: the list screen drops it.
struct RemoveSavedQuestionsEvent {
    QuestionDetails question;
    bool operator==(const RemoveSavedQuestionsEvent&) const = default;
};
// The in-memory saved list changed: the list screen shows it anew.
struct RefreshSavedQuestionsEvent {
    bool operator==(const RefreshSavedQuestionsEvent&) const = default;
};

using SavedQuestionsEvent =
    std::variant<LoadSavedQuestionsEvent, RemoveSavedQuestionsEvent, RefreshSavedQuestionsEvent>;
