#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <variant>

// Computes the result of `record`'s attempt from the answer key stored for
// its test.
struct LoadOmrResult {
    SharedTestOmrModel record;
    bool operator==(const LoadOmrResult&) const = default;
};

using OmrResultEvent = std::variant<LoadOmrResult>;
