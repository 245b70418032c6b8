#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

struct RankData;

// The figures both result screens show, as texts. Decimals print in their
// shortest form that reads back the same, with a digit after the point
// ("12.0"); counts as integers.
namespace result_figures {

// score, " / ", total: "7.5 / 20.0".
[[nodiscard]] QString scoreText(double score, double total);

// correct ÷ (correct + incorrect) × 100 with one decimal, then " %";
// "0.0 %" when nothing was answered. Unattempted questions do not count.
[[nodiscard]] QString accuracyText(qint64 correct, qint64 incorrect);

// The rank, " / ", the number ranked, each as the server sent it; a missing
// part (or a missing record, null) is the empty text.
[[nodiscard]] QString rankText(const RankData* rank);

// The percentile as the server sent it: a whole number as an integer, a
// decimal in the form above, a text unchanged; empty without one.
[[nodiscard]] QString percentileText(const RankData* rank);

// The duration as the result computation words it, then " sec": "02:30 sec".
[[nodiscard]] QString durationText(qint64 seconds);

// A switch of the test record: on when its text form is "1" (the number 1
// counts too); absent is off.
[[nodiscard]] bool switchOn(const tk::Json& value);

} // namespace result_figures
