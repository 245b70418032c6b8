#pragma once

#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/encodable_value.h"

#include <QString>

#include <optional>

namespace tk {

class MethodCodec;

// How a method-call handler answers. Copies share one answer: the handler may
// keep one and answer later, from a completion; only the first answer counts.
// When the last copy is dropped unanswered the caller is told the method is
// not implemented.
class MethodResult final {
public:
    // The code of the error a handler is answered with when it throws
    // something other than a PlatformException, or when its answer cannot be
    // encoded.
    static constexpr char kHandlerFailedCode[] = "error";

    MethodResult(BinaryMessenger::Responder respond, const MethodCodec& codec);

    void success(const EncodableValue& result = {}) const;
    void error(const QString& code, const std::optional<QString>& message = std::nullopt,
               const EncodableValue& details = {}) const;
    void notImplemented() const;

private:
    BinaryMessenger::Responder m_respond;
    const MethodCodec* m_codec;
};

} // namespace tk
