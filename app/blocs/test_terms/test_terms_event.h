#pragma once

#include <QString>

#include <variant>

// Loads the instructions of the test `testTitleId`.
struct LoadTestTerms {
    QString testTitleId;
    bool operator==(const LoadTestTerms&) const = default;
};

using TestTermsEvent = std::variant<LoadTestTerms>;
