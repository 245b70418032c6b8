#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <memory>

namespace tk {

// Whether a controller still takes states. Shared with the emitters its
// handlers hold, so a handler resumed after the controller was closed or
// destroyed can tell without touching it.
struct BlocLifetime {
    bool closed = false;
};

// What every controller has regardless of its state type: the lifetime flag
// and the guard around its handlers.
class BlocCore {
public:
    virtual ~BlocCore();
    Q_DISABLE_COPY_MOVE(BlocCore)

    [[nodiscard]] bool isClosed() const { return m_lifetime->closed; }
    // Stops the controller. An owner other than a provider scope calls it
    // before deleting one, so that a handler resumed by a member going away
    // during destruction finds the controller closed.
    virtual void close() = 0;

protected:
    BlocCore();

    void markClosed() { m_lifetime->closed = true; }
    [[nodiscard]] const std::shared_ptr<BlocLifetime>& lifetime() const { return m_lifetime; }

    // Takes a handler that has just been started. One that already finished
    // costs nothing more; one still running is detached. Either way its
    // exception goes to the uncaught-error handler and the controller goes on.
    static void watch(QCoro::Task<> handler);
    // An event of a type no handler was registered for.
    static void reportUnhandled(std::size_t eventIndex);

private:
    std::shared_ptr<BlocLifetime> m_lifetime;
};

} // namespace tk
