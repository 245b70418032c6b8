#pragma once

#include <QDateTime>
#include <QString>

struct TestPDFData;

// When a subjective test opens and takes answers: from its start on, until
// its end; an end before the start, or equal to it, never closes it.
namespace subjective_test_window {

// Why `test` cannot be opened at `now`: TestHelper's not-started or ended
// message, or, for a test sent without both times, the unreadable-window
// message; "" when it opens.
[[nodiscard]] QString openingRefusal(const TestPDFData& test, const QDateTime& now);

// Why a file cannot be chosen or an answer sent at `now`: the same rule as
// opening, so a test that opened stays open until its end; a test without
// an end is always allowed. "" when allowed.
[[nodiscard]] QString attemptRefusal(const TestPDFData& test, const QDateTime& now);

} // namespace subjective_test_window
