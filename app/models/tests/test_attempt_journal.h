#pragma once

#include "app/models/tests/test_answer_paper.h"
#include "toolkit/json/json_fwd.h"

#include <QList>

// What the device keeps of a running test attempt so that it survives a
// crash or a kill: the answer paper as last changed, one "attempted" flag per
// question and the shuffle seed the paper was assembled with. Stored on the
// device only; its JSON form is a stored format.
struct TestAttemptJournal final {
    // Unlike the uploaded answer file, it keeps which option holds a typed
    // answer (Option::isSubjectiveAnswer).
    TestAnswerPaper paper;
    QList<bool> attempted;
    // -1 when the paper was not shuffled.
    qint64 seed = -1;

    // Throws tk::FormatError, naming the key, for a member that is missing
    // or of the wrong kind.
    [[nodiscard]] static TestAttemptJournal fromJson(const tk::Json& json);
    // "paper", "attempted", "seed".
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestAttemptJournal&, const TestAttemptJournal&) = default;
};
