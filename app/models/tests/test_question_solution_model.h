#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

struct TestQuestionPaperResponse;

// The question text and the solution of one question-paper item, as the
// result screens show them. Each member holds the item's value unchanged.
struct TestQuestionSolutionModel final {
    std::optional<QString> id;
    std::optional<QString> question;
    std::optional<QString> solutionHeading;
    std::optional<QString> solutionText;
    std::optional<QString> solutionVideo;
    std::optional<QString> solutionImage1;
    std::optional<QString> solutionImage2;

    [[nodiscard]] static TestQuestionSolutionModel fromPaperItem(const TestQuestionPaperResponse& item);
    // "id", "question", "solutionHeading", "solutionText", "solutionVideo",
    // "solution_image_1", "solution_image_2"; absent members as null.
    [[nodiscard]] tk::Json toMap() const;
    // toMap() as JSON text.
    [[nodiscard]] QString toJson() const;
    // "TestQuestionSolutionModel(id: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TestQuestionSolutionModel&, const TestQuestionSolutionModel&) = default;
};
