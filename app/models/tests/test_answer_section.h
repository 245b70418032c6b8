#pragma once

#include "app/models/tests/question_details.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// One section of an answer paper.
struct TestAnswerSection final {
    // -1 on native papers (no limit); the section's limit on test-maker papers.
    qint64 maxQuestion = 0;
    // False when absent.
    bool sectionCompleted = false;
    QString sectionId;
    QString sectionImageLink;
    QString sectionTitle;
    QString cutoffScore;
    QString isOptional;
    QString partTitle;
    // The questions in the primary language, in display order.
    QList<QuestionDetails> questions;
    // The same questions in the second language; empty without one.
    QList<QuestionDetails> translation;

    // Throws tk::FormatError, naming the key, for a required member that is
    // missing and for any member of the wrong kind.
    [[nodiscard]] static TestAnswerSection fromJson(const tk::Json& json);
    // The keys in the order of the members above.
    [[nodiscard]] tk::Json toJson() const;
    // A copy holding `questions`; the translation and every other member stay.
    [[nodiscard]] TestAnswerSection copyWith(QList<QuestionDetails> questions) const;
    // "TestAnswerSection(maxQuestion: …, …)", for logs.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TestAnswerSection&, const TestAnswerSection&) = default;
};
