#pragma once

#include <variant>

// The second-language switch is not offered.
struct TranslationDisabled {
    bool operator==(const TranslationDisabled&) const = default;
};
// Offered, and never switched yet.
struct TranslationEnabled {
    bool operator==(const TranslationEnabled&) const = default;
};
struct IsTranslatedState {
    // The second language is shown.
    bool translated = false;
    bool operator==(const IsTranslatedState&) const = default;
};

using TranslationQuestionState = std::variant<TranslationDisabled, TranslationEnabled, IsTranslatedState>;
