#pragma once

#include "app/models/tests/option.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// One question of an answer paper, the candidate's working copy of a test.
struct QuestionDetails final {
    // Carried through unchanged; null when absent.
    tk::Json questionUiType;
    // The correct options as 1-based option numbers, as in the question item.
    QString answer;
    QString concept_; // "concept", a keyword in C++
    QString difficultyLevel;
    QString exam;
    QString imageLink1;
    QString imageLink2;
    QString imageLink3;
    // Decimal texts.
    QString negativeMarks;
    QString positiveMarks;
    QString question;
    // The question item's "id".
    QString questionId;
    // Shown to the candidate: 1-based, running on across sections.
    qint64 questionNumber = 0;
    // "2": several options may be chosen.
    QString questionType;
    QString reportCount;
    // 0 not yet set (test-maker papers), 1 not answered, 2 answered, 3 marked
    // for review.
    qint64 state = 0;
    QString subject;
    QList<Option> options;
    // Seconds spent on the question.
    qint64 timeConsumed = 0;
    QString topic;
    // "" when absent.
    QString questionHeading;
    std::optional<QString> directive;
    std::optional<QString> testSeriesId;
    std::optional<QString> testId;
    std::optional<QString> solutionText;
    std::optional<QString> solutionHeading;
    std::optional<QString> solutionImage1;
    std::optional<QString> solutionImage2;
    std::optional<QString> solutionVideo;
    std::optional<QString> sectionId;
    std::optional<QString> headers;
    std::optional<QString> testSeriesTitle;
    std::optional<QString> testTitle;

    // Throws tk::FormatError, naming the key, for a required member that is
    // missing and for any member of the wrong kind; "state" may also be an
    // integer written as decimal text.
    [[nodiscard]] static QuestionDetails fromJson(const tk::Json& json);
    // All 33 keys in the order of the members above, empty ones as null.
    [[nodiscard]] tk::Json toJson() const;

    // The members copyWith may replace; those left empty keep their value.
    struct Changes {
        std::optional<QList<Option>> options;
        std::optional<qint64> questionNumber;
        std::optional<qint64> state;
        std::optional<QString> testId;
        std::optional<QString> testSeriesId;
        std::optional<qint64> timeConsumed;
    };
    // A copy with `changes` applied; everything else (lists too) is shared.
    [[nodiscard]] QuestionDetails copyWith(const Changes& changes) const;

    // Whether the question is answered by typing: exactly one option (typed
    // answers left out) has a text that is not blank, and "answer" names an
    // option with such a text. That text is the expected answer.
    [[nodiscard]] bool isSubjectiveQuestion() const;
    // The first selected option, or none.
    [[nodiscard]] std::optional<Option> isAnswered() const;
    // "QuestionDetails(questionUiType: …, …, directive: …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const QuestionDetails&, const QuestionDetails&) = default;
};
