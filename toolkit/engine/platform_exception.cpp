/*
 * Turns a method error into an exception whose text holds the code and, if present, the message,
 * as in `PlatformException(busy, try later)`; the details stay out of the text.
 */
#include "toolkit/engine/platform_exception.h"

namespace tk {
namespace {

std::string describePlatformError(const MethodError& error)
{
    QString text = QStringLiteral("PlatformException(") + error.code;
    if (error.message)
        text += QStringLiteral(", ") + *error.message;
    text += QLatin1Char(')');
    return text.toStdString();
}

} // namespace

// The base is built first, so the text is made before `error` is moved from.
PlatformException::PlatformException(MethodError error)
    : std::runtime_error(describePlatformError(error)), m_error(std::move(error))
{}

PlatformException::PlatformException(QString code, std::optional<QString> message, EncodableValue details)
    : PlatformException(MethodError{std::move(code), std::move(message), std::move(details)})
{}

// The key function, out of line for the reason given in codec_error.cpp.
PlatformException::~PlatformException() = default;

} // namespace tk
