/*
 * Writes engine values, calls and errors as text for test failure messages. Calls and errors pass
 * their payload on to the EncodableValue printer.
 */
#include "tests/toolkit/engine/engine_printers.h"

#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/method_codec.h"

#include <QDebug>

namespace tk {

void PrintTo(const EncodableValue& value, std::ostream* out)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its output
    // into `text` before it is read.
    QDebug(&text) << value;
    *out << text.toStdString();
}

void PrintTo(const MethodCall& call, std::ostream* out)
{
    *out << "MethodCall(" << call.method.toStdString() << ", ";
    PrintTo(call.arguments, out);
    *out << ")";
}

void PrintTo(const MethodError& error, std::ostream* out)
{
    *out << "MethodError(" << error.code.toStdString() << ", "
         << (error.message ? error.message->toStdString() : std::string("no message")) << ", ";
    PrintTo(error.details, out);
    *out << ")";
}

} // namespace tk
