#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// A question of the doubt-solving service that matches an asked one.
struct MatchedQuestion final {
    QString questionId;
    // The question's text as recognised.
    QString ocrText;
    QString subject;
    QString chapter;
    QString resourceType;

    // Every key is required: throws tk::FormatError, naming it, for one that
    // is missing, null or not a text.
    [[nodiscard]] static MatchedQuestion fromJson(const tk::Json& json);
    // The keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const MatchedQuestion&, const MatchedQuestion&) = default;
};
