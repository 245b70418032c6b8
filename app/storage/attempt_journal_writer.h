#pragma once

#include "app/models/tests/question_details.h"
#include "toolkit/json/json.h"

#include <QString>

#include <vector>

struct TestAttemptJournal;

// Writes the stored text of a running attempt's journal, which is written
// again at every answer while an answer changes one question of it: the
// text of each question is kept and written again as it is while the
// question stays the same, so a write builds and dumps only the questions
// that changed.
class AttemptJournalWriter final {
public:
    // tk::dumpJson of journal.toJson(), as UTF-16 text.
    [[nodiscard]] QString text(const TestAttemptJournal& journal);

private:
    struct WrittenQuestion {
        QuestionDetails question;
        // tk::rawJson of its questionJson's text.
        tk::Json text;
    };
    // By the question's place in the paper's lists, in toJson's order.
    std::vector<WrittenQuestion> m_written;
};
