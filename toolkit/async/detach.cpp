#include "toolkit/async/detach.h"

#include "toolkit/async/uncaught_error.h"

namespace tk {
namespace {

QCoro::Task<> runGuarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

} // namespace

void detach(QCoro::Task<> task)
{
    // QCoro tasks are eager and their frame outlives a dropped Task object, so
    // discarding the wrapper's Task is safe.
    (void)runGuarded(std::move(task));
}

} // namespace tk
