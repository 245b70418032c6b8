/*
 * Frames method calls and their answers as standard-codec values in a row. A call is the method
 * name and then its arguments; an answer starts with a tag byte, followed by the result, or by an
 * error's code, message and details. The encoders append to one buffer, and the decoders take the
 * values back in the same order through a ValueReader, ending with finish() so that extra bytes
 * are refused.
 */
#include "toolkit/engine/standard_method_codec.h"

#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/standard_message_codec.h"

namespace tk {
namespace {

enum class EnvelopeTag : char { Success = 0, Error = 1 };

// Reads the values of one message in a row and insists that nothing follows
// the last one.
class ValueReader final {
public:
    explicit ValueReader(QByteArrayView message) : m_message(message) {}

    EncodableValue next() { return StandardMessageCodec::instance().decodeAt(m_message, m_offset); }

    EnvelopeTag envelopeTag()
    {
        // MethodResult::notImplemented() replies with no bytes at all, which is not an envelope,
        // so a caller has to recognise that reply before decoding.
        if (m_offset >= m_message.size())
            throw CodecError(QStringLiteral("empty envelope"));
        const char tag = m_message[m_offset++];
        if (tag != char(EnvelopeTag::Success) && tag != char(EnvelopeTag::Error))
            throw CodecError(QStringLiteral("unknown envelope tag %1").arg(int(quint8(tag))));
        return EnvelopeTag(tag);
    }

    QString nextString(const char* what)
    {
        // Kept in a local because asString() gives a pointer, and the text is copied out while the
        // value still exists.
        const EncodableValue value = next();
        if (const QString* text = value.asString())
            return *text;
        throw CodecError(QLatin1StringView(what) + QStringLiteral(" is not a string"));
    }

    void finish() const
    {
        if (m_offset != m_message.size())
            throw CodecError(QStringLiteral("%1 bytes after the last value").arg(m_message.size() - m_offset));
    }

private:
    QByteArrayView m_message;
    qsizetype m_offset = 0;
};

} // namespace

const StandardMethodCodec& StandardMethodCodec::instance()
{
    static const StandardMethodCodec codec;
    return codec;
}

QByteArray StandardMethodCodec::encodeMethodCall(const MethodCall& call) const
{
    const StandardMessageCodec& codec = StandardMessageCodec::instance();
    QByteArray message;
    // For the method `play` with null arguments the message is 06 04 70 6C 61 79 00: string tag,
    // size, text, null tag.
    codec.encodeInto(message, call.method);
    codec.encodeInto(message, call.arguments);
    return message;
}

MethodCall StandardMethodCodec::decodeMethodCall(QByteArrayView message) const
{
    ValueReader reader(message);
    MethodCall call;
    call.method = reader.nextString("the method name");
    call.arguments = reader.next();
    reader.finish();
    return call;
}

QByteArray StandardMethodCodec::encodeSuccessEnvelope(const EncodableValue& result) const
{
    QByteArray envelope(1, char(EnvelopeTag::Success));
    StandardMessageCodec::instance().encodeInto(envelope, result);
    return envelope;
}

QByteArray StandardMethodCodec::encodeErrorEnvelope(const MethodError& error) const
{
    const StandardMessageCodec& codec = StandardMessageCodec::instance();
    QByteArray envelope(1, char(EnvelopeTag::Error));
    codec.encodeInto(envelope, error.code);
    // An absent message is written as null rather than skipped, since the decoder tells the three
    // values apart by position alone.
    codec.encodeInto(envelope, error.message ? EncodableValue(*error.message) : EncodableValue());
    codec.encodeInto(envelope, error.details);
    return envelope;
}

MethodEnvelope StandardMethodCodec::decodeEnvelope(QByteArrayView envelope) const
{
    ValueReader reader(envelope);
    MethodEnvelope decoded;
    if (reader.envelopeTag() == EnvelopeTag::Success) {
        decoded = reader.next();
    } else {
        MethodError error;
        error.code = reader.nextString("the error code");
        const EncodableValue message = reader.next();
        // Null leaves the optional unset, while an empty string sets it, so the two stay distinct.
        if (!message.isNull()) {
            const QString* text = message.asString();
            if (!text)
                throw CodecError(QStringLiteral("the error message is neither a string nor null"));
            error.message = *text;
        }
        error.details = reader.next();
        decoded = std::move(error);
    }
    reader.finish();
    return decoded;
}

} // namespace tk
