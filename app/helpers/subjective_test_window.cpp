/*
 * Turns a test's start and end times into a refusal text; openingRefusal needs both times,
 * attemptRefusal tolerates gaps.
 */
#include "app/helpers/subjective_test_window.h"

#include "app/helpers/test_helper.h"
#include "app/helpers/test_window.h"
#include "app/models/tests/test_pdf_data.h"

namespace subjective_test_window {

QString openingRefusal(const TestPDFData& test, const QDateTime& now)
{
    if (!test.dateTime || !test.enddatetime)
        return TestHelper::kUnreadableWindowMessage;
    return TestHelper::windowRefusal(*test.dateTime, *test.enddatetime, now, test_window::EqualEnds::openFromStart);
}

QString attemptRefusal(const TestPDFData& test, const QDateTime& now)
{
    // Without an end the attempt is not refused, even before its start.
    if (!test.enddatetime)
        return {};
    // The comparison is strict, so at the end time itself the attempt is still allowed.
    if (!test.dateTime)
        return *test.enddatetime < now ? TestHelper::kEndedMessage : QString();
    return TestHelper::windowRefusal(*test.dateTime, *test.enddatetime, now, test_window::EqualEnds::openFromStart);
}

} // namespace subjective_test_window
