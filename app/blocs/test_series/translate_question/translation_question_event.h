#pragma once

#include <variant>

// Sent for each loaded paper that has a second language.
struct EnableTranslation {
    bool operator==(const EnableTranslation&) const = default;
};
// The timer bar's language switch.
struct TranslateLanguageEvent {
    bool translated = false;
    bool operator==(const TranslateLanguageEvent&) const = default;
};

using TranslationQuestionEvent = std::variant<EnableTranslation, TranslateLanguageEvent>;
