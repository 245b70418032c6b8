#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace ts {
namespace {

// The longest the loop sleeps before looking at the predicate again, for
// predicates that no event of this thread changes.
constexpr std::chrono::milliseconds kPollInterval{10};

} // namespace

bool waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout)
{
    if (predicate())
        return true;
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    // A running timer wakes the blocking wait below, so the deadline is kept
    // even when nothing else happens; any event makes it return at once.
    QTimer wakeUp;
    wakeUp.start(std::clamp(timeout, std::chrono::milliseconds(1), kPollInterval));
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (predicate())
            return true;
    }
    return predicate();
}

} // namespace ts
