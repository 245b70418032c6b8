#include "toolkit/async/uncaught_error.h"

#include <QDebug>

namespace tk {
namespace {

UncaughtErrorHandler& handlerSlot()
{
    static UncaughtErrorHandler handler;
    return handler;
}

void logError(const std::exception_ptr& error)
{
    qWarning("Uncaught error: %s", describeError(error).c_str());
}

} // namespace

std::string describeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void setUncaughtErrorHandler(UncaughtErrorHandler handler)
{
    handlerSlot() = std::move(handler);
}

void reportUncaught(std::exception_ptr error)
{
    if (!error)
        return;
    const UncaughtErrorHandler& handler = handlerSlot();
    if (!handler) {
        logError(error);
        return;
    }
    // A failing handler must not take the app down either.
    try {
        handler(error);
    } catch (...) {
        logError(error);
    }
}

} // namespace tk
