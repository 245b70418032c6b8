#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QString>

#include <variant>

// What the OMR attempt controller reports to the exam screens.
struct OmrTestInitial {
    bool operator==(const OmrTestInitial&) const = default;
};
// Comes just before each QuestionLoaded that follows a move or a marked
// answer, so an equal QuestionLoaded is delivered again and shows the mark;
// and while a start or restart waits for the server, so each of its
// outcomes is delivered.
struct LoadingOmr {
    bool operator==(const LoadingOmr&) const = default;
};
struct QuestionLoaded {
    SharedTestOmrModel record;
    qsizetype position = 0;
    bool operator==(const QuestionLoaded&) const = default;
};
struct TestSummaryLoaded {
    qsizetype position = 0;
    SharedTestOmrModel record;
    // Decimal texts.
    QString answered;
    QString notAnswered;
    bool operator==(const TestSummaryLoaded&) const = default;
};
// The submission is under way: the screen shows its loading dialog.
struct SubmittingTest {
    bool operator==(const SubmittingTest&) const = default;
};
// The start or restart of an attempt failed: the screen shows `message`
// and no answer controls.
struct OmrTestError {
    QString message;
    bool operator==(const OmrTestError&) const = default;
};
// The submission stopped at a failed step: the screen closes its loading
// dialog, shows `message` and keeps the submit sheet for a retry, which
// goes on from the steps already done.
struct OmrSubmissionFailed {
    QString message;
    bool operator==(const OmrSubmissionFailed&) const = default;
};
// The server took the attempt: `record` is the submitted one, stored
// completed; the screen shows "Your test has been submitted successfully !"
// and leads to its result.
struct OmrTestSubmitted {
    SharedTestOmrModel record;
    bool operator==(const OmrTestSubmitted&) const = default;
};

using OmrTestState = std::variant<OmrTestInitial, LoadingOmr, QuestionLoaded, TestSummaryLoaded, SubmittingTest,
                                  OmrTestError, OmrSubmissionFailed, OmrTestSubmitted>;
