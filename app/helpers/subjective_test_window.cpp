#include "app/helpers/subjective_test_window.h"

#include "app/helpers/test_helper.h"
#include "app/helpers/test_window.h"
#include "app/models/tests/test_pdf_data.h"

namespace subjective_test_window {
namespace {

QString refusal(const QDateTime& start, const QDateTime& end, const QDateTime& now)
{
    switch (test_window::verdict(start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), now.toMSecsSinceEpoch(),
                                 test_window::EqualEnds::openFromStart)) {
    case test_window::Verdict::open:
        return {};
    case test_window::Verdict::notStarted:
        return TestHelper::kNotStartedMessage;
    case test_window::Verdict::ended:
        return TestHelper::kEndedMessage;
    }
    return {};
}

} // namespace

QString openingRefusal(const TestPDFData& test, const QDateTime& now)
{
    if (!test.dateTime || !test.enddatetime)
        return TestHelper::kUnreadableWindowMessage;
    return refusal(*test.dateTime, *test.enddatetime, now);
}

QString attemptRefusal(const TestPDFData& test, const QDateTime& now)
{
    if (!test.enddatetime)
        return {};
    if (!test.dateTime)
        return *test.enddatetime < now ? TestHelper::kEndedMessage : QString();
    return refusal(*test.dateTime, *test.enddatetime, now);
}

} // namespace subjective_test_window
