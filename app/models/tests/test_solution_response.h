#pragma once

#include "app/models/tests/test_question_solution.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

// The solutions of a test: its question-paper file, a JSON list of question
// objects, read in file order.
struct TestSolutionResponse final {
    QList<TestQuestionSolution> solutions;

    // Throws tk::FormatError, naming the element, unless `json` is a list of
    // valid question objects; one bad element fails the whole file.
    [[nodiscard]] static TestSolutionResponse fromJson(const tk::Json& json);

    friend bool operator==(const TestSolutionResponse&, const TestSolutionResponse&) = default;
};
