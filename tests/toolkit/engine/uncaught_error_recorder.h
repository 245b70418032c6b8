#pragma once

#include "toolkit/async/uncaught_error.h"

#include <QtGlobal>

namespace engine_test {

// Counts what reaches the uncaught-error handler while it lives.
class UncaughtErrorRecorder final {
public:
    UncaughtErrorRecorder()
    {
        tk::setUncaughtErrorHandler([this](std::exception_ptr) { ++m_count; });
    }
    ~UncaughtErrorRecorder() { tk::setUncaughtErrorHandler({}); }
    Q_DISABLE_COPY_MOVE(UncaughtErrorRecorder)

    [[nodiscard]] int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace engine_test
