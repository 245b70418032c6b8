#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One question of a question-and-answer subjective test, as the test record
// lists it.
struct QNA final {
    // Sent back with the question's answer.
    std::optional<QString> id;
    std::optional<QString> subjectiveTestId;
    // HTML.
    std::optional<QString> questionText;

    // Throws tk::FormatError for a member that is neither a text nor null.
    [[nodiscard]] static QNA fromJson(const tk::Json& json);
    // "id", "subjective_test_id", "question_text"; none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QNA&, const QNA&) = default;
};
