#pragma once

#include "app/models/community/doubtnut_question_data.h"

#include <QString>

#include <variant>

struct AskDoubtInitial {
    bool operator==(const AskDoubtInitial&) const = default;
};
struct AskDoubtLoading {
    bool operator==(const AskDoubtLoading&) const = default;
};
// The asked question with at least one match.
struct AskDoubtLoaded {
    DoubtnutQuestionData question;
    bool operator==(const AskDoubtLoaded&) const = default;
};
// No match, or the service out of reach.
struct AskDoubtNoData {
    bool operator==(const AskDoubtNoData&) const = default;
};
struct AskDoubtError {
    // The failure's text.
    QString message;
    bool operator==(const AskDoubtError&) const = default;
};

using AskDoubtState = std::variant<AskDoubtInitial, AskDoubtLoading, AskDoubtLoaded, AskDoubtNoData, AskDoubtError>;
