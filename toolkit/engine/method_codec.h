#pragma once

#include "toolkit/engine/encodable_value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <variant>

namespace tk {

// A call of a named method on a channel.
struct MethodCall {
    QString method;
    EncodableValue arguments;

    [[nodiscard]] bool operator==(const MethodCall&) const = default;
};

// A failed call's answer: a code the caller can branch on, an optional
// human-readable message and any details.
struct MethodError {
    QString code;
    std::optional<QString> message;
    EncodableValue details;

    [[nodiscard]] bool operator==(const MethodError&) const = default;
};

// What a handler answered: the result of a successful call, or an error.
using MethodEnvelope = std::variant<EncodableValue, MethodError>;

// Turns method calls and their answers into messages and back. Like message
// codecs, method codecs are stateless and shared. Every decode throws
// CodecError for a message that does not follow the format.
class MethodCodec {
public:
    virtual ~MethodCodec() = default;

    [[nodiscard]] virtual QByteArray encodeMethodCall(const MethodCall& call) const = 0;
    [[nodiscard]] virtual MethodCall decodeMethodCall(QByteArrayView message) const = 0;

    [[nodiscard]] virtual QByteArray encodeSuccessEnvelope(const EncodableValue& result) const = 0;
    [[nodiscard]] virtual QByteArray encodeErrorEnvelope(const MethodError& error) const = 0;
    [[nodiscard]] virtual MethodEnvelope decodeEnvelope(QByteArrayView envelope) const = 0;
};

} // namespace tk
