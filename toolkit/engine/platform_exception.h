#pragma once

#include "toolkit/engine/method_codec.h"

#include <stdexcept>

namespace tk {

// The error a method-call handler answered with. A handler may also throw one
// to answer with that error.
class PlatformException final : public std::runtime_error {
public:
    explicit PlatformException(MethodError error);
    PlatformException(QString code, std::optional<QString> message = std::nullopt, EncodableValue details = {});
    ~PlatformException() override;
    PlatformException(const PlatformException&) = default;
    PlatformException& operator=(const PlatformException&) = default;

    [[nodiscard]] const MethodError& error() const { return m_error; }
    [[nodiscard]] const QString& code() const { return m_error.code; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_error.message; }
    [[nodiscard]] const EncodableValue& details() const { return m_error.details; }

private:
    MethodError m_error;
};

} // namespace tk
