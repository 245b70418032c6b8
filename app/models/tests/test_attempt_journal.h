#pragma once

#include "app/models/tests/exam_clock_record.h"
#include "app/models/tests/test_answer_paper.h"
#include "app/models/tests/test_submission_record.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

#include <functional>
#include <optional>

// What the device keeps of a running test attempt so that it survives a
// crash or a kill: the answer paper as last changed, one "attempted" flag per
// question, the shuffle seed the paper was assembled with and where the
// countdown stood (absent before its first note), and the submission once it
// has begun (absent before). Stored on the
// device only; its JSON form is a stored format.
struct TestAttemptJournal final {
    // Unlike the uploaded answer file, it keeps which option holds a typed
    // answer (Option::isSubjectiveAnswer).
    TestAnswerPaper paper;
    QList<bool> attempted;
    // -1 when the paper was not shuffled.
    qint64 seed = -1;
    std::optional<ExamClockRecord> clock;
    std::optional<TestSubmissionRecord> submission;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of the wrong kind.
    [[nodiscard]] static TestAttemptJournal fromJson(const tk::Json& json);
    // "paper", "attempted", "seed" and, once there, "clock" and
    // "submission".
    [[nodiscard]] tk::Json toJson() const;
    // One question of the paper as toJson writes it: its own JSON, with the
    // typed-answer mark on the option that holds one.
    [[nodiscard]] static tk::Json questionJson(const QuestionDetails& question);
    // toJson with each question, in paper order, as `writeQuestion` gives it
    // in questionJson's place (a writer that keeps what it wrote before).
    using QuestionWriter = std::function<tk::Json(const QuestionDetails& question)>;
    [[nodiscard]] tk::Json toJson(const QuestionWriter& writeQuestion) const;

    friend bool operator==(const TestAttemptJournal&, const TestAttemptJournal&) = default;
};
