#pragma once

#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_question_paper_response.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

#include <variant>

// What the paper controller reports to the exam's parts.
struct TestPaperInitial {
    bool operator==(const TestPaperInitial&) const = default;
};
// The answer paper is being built.
struct TestPaperLoading {
    bool operator==(const TestPaperLoading&) const = default;
};
// The question-paper file has come: its items, in file order.
struct TestQuestionsLoaded {
    QList<TestQuestionPaperResponse> questions;
    bool operator==(const TestQuestionsLoaded&) const = default;
};
// The answer paper as the last change left it. Every change makes a new
// paper, so each is announced even when it equals the one before.
struct TestPaperLoaded {
    tk::Identity<TestAnswerPaper> paper;
    // Only a question's time changed.
    bool timeOnly = false;
    bool operator==(const TestPaperLoaded&) const = default;
};
struct TestPaperSubmission {
    bool submitted = false;
    bool operator==(const TestPaperSubmission&) const = default;
};
// A file or the section list could not be fetched or read, the test's
// time does not read, or a test-maker paper could not be generated: the
// attempt cannot start. The exam offers Retry (the
// start events again) and Back.
struct TestPaperError {
    QString message;
    bool operator==(const TestPaperError&) const = default;
};

// A test-maker paper came from the server: its question items, its sections
// numbered 1 to N across them, the server's message and the total marks of
// every item (also those of no section).
struct TestMakerQuestionsGenerated {
    QList<TestQuestionPaperResponse> questions;
    QList<TestAnswerSection> sections;
    QString message;
    double totalMarks = 0;
    bool operator==(const TestMakerQuestionsGenerated&) const = default;
};

using TestPaperState = std::variant<TestPaperInitial, TestPaperLoading, TestQuestionsLoaded, TestPaperLoaded,
                                    TestPaperSubmission, TestPaperError, TestMakerQuestionsGenerated>;
