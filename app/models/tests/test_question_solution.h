#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

// One question of a question-paper file as the results read it: the
// question, its options and its solution. Every member is optional.
struct TestQuestionSolution final {
    std::optional<QString> id;
    std::optional<QString> testSeriesId;
    std::optional<QString> testId;
    std::optional<QString> questionType;
    std::optional<QString> questionUiType;
    std::optional<QString> question;
    std::optional<QString> option1;
    std::optional<QString> option2;
    std::optional<QString> option3;
    std::optional<QString> option4;
    std::optional<QString> option5;
    std::optional<QString> option6;
    std::optional<QString> option7;
    std::optional<QString> option8;
    std::optional<QString> option9;
    std::optional<QString> option10;
    std::optional<QString> optionImage1;
    std::optional<QString> optionImage2;
    std::optional<QString> optionImage3;
    std::optional<QString> optionImage4;
    std::optional<QString> optionImage5;
    std::optional<QString> optionImage6;
    std::optional<QString> optionImage7;
    std::optional<QString> optionImage8;
    std::optional<QString> optionImage9;
    std::optional<QString> optionImage10;
    std::optional<QString> imageLink1;
    std::optional<QString> imageLink2;
    std::optional<QString> imageLink3;
    std::optional<QString> answer;
    std::optional<QString> solutionHeading;
    std::optional<QString> solutionText;
    std::optional<QString> solutionImage1;
    std::optional<QString> solutionImage2;
    std::optional<QString> solutionVideo;
    std::optional<QString> difficultyLevel;
    std::optional<QString> topic;
    std::optional<QString> exam;
    std::optional<QString> sectionId;
    std::optional<QString> subject;
    std::optional<QString> concept_; // "concept", a keyword in C++
    std::optional<QString> reportCount;
    std::optional<QString> positiveMarks;
    std::optional<QString> negativeMarks;
    std::optional<QString> sortingparam;
    std::optional<QString> questionHeading;
    std::optional<QString> directive;
    std::optional<QString> deleted;
    std::optional<QString> imageCheck;

    // Throws tk::FormatError, naming the key, for a member that is neither a
    // text nor null.
    [[nodiscard]] static TestQuestionSolution fromJson(const tk::Json& json);
    // All 49 keys in the order of the members above, empty ones as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestQuestionSolution&, const TestQuestionSolution&) = default;
};
