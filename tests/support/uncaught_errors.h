#pragma once

#include "toolkit/async/uncaught_error.h"

#include <QtGlobal>

#include <exception>
#include <string>
#include <vector>

namespace ts {

// Collects the messages of what reaches the uncaught-error handler while it
// lives, then puts the default handler back.
class UncaughtErrors final {
public:
    UncaughtErrors()
    {
        tk::setUncaughtErrorHandler(
            [this](std::exception_ptr error) { m_messages.push_back(tk::describeError(error)); });
    }
    ~UncaughtErrors() { tk::setUncaughtErrorHandler({}); }
    Q_DISABLE_COPY_MOVE(UncaughtErrors)

    [[nodiscard]] const std::vector<std::string>& messages() const { return m_messages; }
    [[nodiscard]] int count() const { return int(m_messages.size()); }

private:
    std::vector<std::string> m_messages;
};

} // namespace ts
