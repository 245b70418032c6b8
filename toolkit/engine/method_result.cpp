#include "toolkit/engine/method_result.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/method_codec.h"

namespace tk {

MethodResult::MethodResult(BinaryMessenger::Responder respond, const MethodCodec& codec)
    : m_respond(std::move(respond)), m_codec(&codec)
{}

void MethodResult::success(const EncodableValue& result) const
{
    try {
        m_respond(m_codec->encodeSuccessEnvelope(result));
    } catch (const CodecError& failure) {
        // A result the format cannot carry (nested too deep) is a bug on this
        // side; the caller still gets an answer.
        reportUncaught(std::current_exception());
        error(QString::fromLatin1(kHandlerFailedCode), QString::fromUtf8(failure.what()));
    }
}

void MethodResult::error(const QString& code, const std::optional<QString>& message,
                         const EncodableValue& details) const
{
    try {
        m_respond(m_codec->encodeErrorEnvelope({code, message, details}));
    } catch (const CodecError& failure) {
        reportUncaught(std::current_exception());
        m_respond(m_codec->encodeErrorEnvelope({code, QString::fromUtf8(failure.what()), {}}));
    }
}

void MethodResult::notImplemented() const
{
    m_respond(QByteArray());
}

} // namespace tk
