#pragma once

// One saved test question. Minimal form: the test screens complete it; the
// flavor only carries the in-memory list of them, empty at start.
struct QuestionDetails final {
    friend bool operator==(const QuestionDetails&, const QuestionDetails&) = default;
};
