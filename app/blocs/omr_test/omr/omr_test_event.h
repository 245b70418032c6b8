#pragma once

#include "app/models/quizzes/test_omr_model.h"

#include <QString>

#include <variant>

// What the OMR exam screens ask of the attempt controller. Positions are
// 0-based question positions.

// A new attempt; `solutionUrl` is where the answer key lies.
struct StartTest {
    SharedTestOmrModel record;
    QString solutionUrl;
    bool operator==(const StartTest&) const = default;
};
// An unfinished attempt stored on the device.
struct ResumeTest {
    SharedTestOmrModel record;
    bool operator==(const ResumeTest&) const = default;
};
// A new attempt at a test whose last one was submitted.
struct ReattemptTest {
    SharedTestOmrModel record;
    bool operator==(const ReattemptTest&) const = default;
};
// A submitted attempt opened from its result, to see the paper.
struct ViewResult {
    SharedTestOmrModel record;
    bool operator==(const ViewResult&) const = default;
};
struct LoadQuestion {
    qsizetype position = 0;
    SharedTestOmrModel record;
    bool operator==(const LoadQuestion&) const = default;
};
// A bubble marked: `letter` becomes the answer at `position`.
struct AttemptQuestion {
    qsizetype position = 0;
    SharedTestOmrModel record;
    QString letter;
    bool operator==(const AttemptQuestion&) const = default;
};
struct MoveToNextQuestion {
    SharedTestOmrModel record;
    qsizetype position = 0;
    bool operator==(const MoveToNextQuestion&) const = default;
};
struct MoveToPreviousQuestion {
    qsizetype position = 0;
    SharedTestOmrModel record;
    bool operator==(const MoveToPreviousQuestion&) const = default;
};
struct ViewTestSummary {
    SharedTestOmrModel record;
    qsizetype position = 0;
    bool operator==(const ViewTestSummary&) const = default;
};
// The attempt handed in: `record` carries the seconds left as its
// timeRemaining ("0" at the end of time).
struct SubmitTest {
    SharedTestOmrModel record;
    bool operator==(const SubmitTest&) const = default;
};

using OmrTestEvent = std::variant<StartTest, ResumeTest, ReattemptTest, ViewResult, LoadQuestion, AttemptQuestion,
                                  MoveToNextQuestion, MoveToPreviousQuestion, ViewTestSummary, SubmitTest>;
