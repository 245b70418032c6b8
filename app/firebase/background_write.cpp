/*
 * Wraps a write in a coroutine that awaits it and turns any exception into a warning, then
 * detaches that wrapper, so the caller neither waits for the write nor sees it fail.
 */
#include "app/firebase/background_write.h"

#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QDebug>

namespace {

QCoro::Task<> loggedBackgroundWrite(const char* what, QCoro::Task<> write)
{
    try {
        co_await std::move(write);
    } catch (...) {
        qWarning().noquote() << QString::fromLatin1(what) + QStringLiteral(" failed: ") +
                                    QString::fromStdString(tk::describeError(std::current_exception()));
    }
}

} // namespace

void writeInBackground(const char* what, QCoro::Task<> write)
{
    tk::detach(loggedBackgroundWrite(what, std::move(write)));
}
