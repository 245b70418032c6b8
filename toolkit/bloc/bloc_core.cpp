#include "toolkit/bloc/bloc_core.h"

#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <stdexcept>
#include <string>

namespace tk {

BlocCore::BlocCore() : m_lifetime(std::make_shared<BlocLifetime>())
{}

BlocCore::~BlocCore()
{
    markClosed();
}

void BlocCore::watch(QCoro::Task<> handler)
{
    if (!handler.isReady()) {
        detach(std::move(handler));
        return;
    }
    try {
        // A finished task hands over its result, or rethrows its exception,
        // without a suspension.
        handler.operator co_await().await_resume();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void BlocCore::reportUnhandled(std::size_t eventIndex)
{
    reportUncaught(std::make_exception_ptr(
        std::logic_error("no handler is registered for event alternative " + std::to_string(eventIndex))));
}

} // namespace tk
