#pragma once

#include <QString>
#include <QtGlobal>

struct TestOmrModel;

// The figures of an OMR result's overview, as its texts.
namespace omr_result {

// positiveMarks × correct − negativeMarks × incorrect, with 3 decimals.
[[nodiscard]] QString scoreText(const TestOmrModel& record, qsizetype correct, qsizetype incorrect);
// The share of judged answers that are correct, in percent with 2 decimals;
// "0.00" when none was judged.
[[nodiscard]] QString accuracyText(qsizetype correct, qsizetype incorrect);
// The attempt's minutes less its seconds left, in the long duration form
// ("00 Hours : 47 Minutes : 55 Seconds"). Seconds left that do not read
// (an attempt the countdown never stored) count as none; the whole time when
// that does not read either counts as none.
[[nodiscard]] QString timeTakenText(const TestOmrModel& record);

} // namespace omr_result
