/*
 * Sends method calls over a messenger and answers the ones that arrive. An outgoing call is
 * encoded, sent and awaited, and its envelope becomes a result or an exception; an incoming one is
 * decoded and given to the handler, whose exceptions become error answers. Neither path keeps a
 * pointer to the channel object, only its name and the codec or messenger pointers.
 */
#include "toolkit/engine/method_channel.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/missing_plugin_exception.h"
#include "toolkit/engine/platform_exception.h"

#include <QDebug>

namespace tk {
namespace {

// A free coroutine that takes its parameters by value: they live in its frame and stay valid
// across the suspension even when the channel is gone.
QCoro::Task<EncodableValue> invoke(QString channel, BinaryMessenger* messenger, const MethodCodec* codec,
                                   QString method, EncodableValue arguments)
{
    const QByteArray call = codec->encodeMethodCall({method, std::move(arguments)});
    const std::optional<QByteArray> reply = co_await messenger->send(channel, call);
    if (!reply)
        throw MissingPluginException(MissingPluginException::Reason::NoHandler, channel, method);
    // Checked before decoding, so an empty reply counts as not implemented and not as a malformed
    // envelope.
    if (reply->isEmpty())
        throw MissingPluginException(MissingPluginException::Reason::NotImplemented, channel, method);
    MethodEnvelope envelope = codec->decodeEnvelope(*reply);
    if (MethodError* error = std::get_if<MethodError>(&envelope))
        throw PlatformException(std::move(*error));
    co_return std::get<EncodableValue>(std::move(envelope));
}

void answerFailure(const MethodResult& result, std::exception_ptr failure)
{
    reportUncaught(failure);
    // Stays empty when the thrown object is not a std::exception, such as an int.
    std::optional<QString> message;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {}
    result.error(QString::fromLatin1(MethodResult::kHandlerFailedCode), message);
}

} // namespace

MethodChannel::MethodChannel(QString name, BinaryMessenger& messenger, const MethodCodec& codec)
    : m_name(std::move(name)), m_messenger(&messenger), m_codec(&codec)
{}

QCoro::Task<EncodableValue> MethodChannel::invokeMethod(QString method, EncodableValue arguments) const
{
    return invoke(m_name, m_messenger, m_codec, std::move(method), std::move(arguments));
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const
{
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    m_messenger->setMessageHandler(m_name, [name = m_name, codec = m_codec, handler = std::move(handler)](
                                               const QByteArray& message, BinaryMessenger::Responder respond) {
        // Made before decoding so that a malformed call can be answered too.
        const MethodResult result(std::move(respond), *codec);
        MethodCall call;
        try {
            call = codec->decodeMethodCall(message);
        } catch (const CodecError& malformed) {
            qWarning("Malformed method call on channel %s: %s", qUtf8Printable(name), malformed.what());
            result.error(QString::fromLatin1(kMalformedCallCode), QString::fromUtf8(malformed.what()));
            return;
        }
        // A separate try, so a CodecError thrown by the handler counts as a handler failure and
        // not as a malformed call.
        try {
            // The call is a local passed by reference: a handler that answers later keeps its own
            // result but must copy the arguments it still needs.
            handler(call, result);
        } catch (const PlatformException& answer) {
            const MethodError& error = answer.error();
            result.error(error.code, error.message, error.details);
        } catch (...) {
            answerFailure(result, std::current_exception());
        }
    });
}

} // namespace tk
