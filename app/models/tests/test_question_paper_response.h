#pragma once

#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// One question of a test's question paper, a JSON list of such items in
// question order; saved questions and generated test-maker questions come in
// the same shape. Every paper carries all twenty option keys, with the empty
// text for options the question does not have.
struct TestQuestionPaperResponse final {
    QString id;
    QString testSeriesId;
    QString testId;
    // "2" when several options may be chosen; any other value: one option.
    QString questionType;
    // Markup for the question renderer.
    QString question;
    // A blank text means the option has no text.
    QString option1;
    QString option2;
    QString option3;
    QString option4;
    QString option5;
    QString option6;
    QString option7;
    QString option8;
    QString option9;
    QString option10;
    // A blank value means the option has no image.
    QString optionImage1;
    QString optionImage2;
    QString optionImage3;
    QString optionImage4;
    QString optionImage5;
    QString optionImage6;
    QString optionImage7;
    QString optionImage8;
    QString optionImage9;
    QString optionImage10;
    QString imageLink1;
    QString imageLink2;
    QString imageLink3;
    // The correct options as 1-based option numbers joined by "," ("3", "1,4").
    QString answer;
    QString solutionHeading;
    QString solutionText;
    QString solutionImage1;
    QString solutionImage2;
    QString solutionVideo;
    QString difficultyLevel;
    QString topic;
    QString exam;
    // "" when absent or null, as is questionHeading.
    QString sectionId;
    QString subject;
    QString concept_; // "concept", a keyword in C++
    QString reportCount;
    // Marks for a right and a wrong answer, as decimal texts.
    QString positiveMarks;
    QString negativeMarks;
    QString questionHeading;
    QString directive;
    // Carried through unchanged; null when absent.
    tk::Json questionUiType;
    std::optional<QString> headers;
    std::optional<QString> testSeriesTitle;
    std::optional<QString> testTitle;

    // Throws tk::FormatError, naming the key, for a text member other than
    // "section_id" and "question_heading" that is missing or null, and for any
    // member but "question_ui_type" that is of the wrong kind.
    [[nodiscard]] static TestQuestionPaperResponse fromJson(const tk::Json& json);
    // All 49 keys: "question_ui_type" first, then the others in the order of
    // the members above, empty ones as null.
    [[nodiscard]] tk::Json toJson() const;
    // A whole question-paper file: a JSON list of question objects, in
    // question order. One bad item fails the whole file with a
    // tk::FormatError whose path names its index and key ("[3].option_7").
    [[nodiscard]] static QList<TestQuestionPaperResponse> listFromJson(const tk::Json& paper);
    // "TestQuestionPaperResponse(id: …, …, directive: …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TestQuestionPaperResponse&, const TestQuestionPaperResponse&) = default;
};
