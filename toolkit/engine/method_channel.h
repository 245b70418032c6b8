#pragma once

#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/method_codec.h"
#include "toolkit/engine/method_result.h"
#include "toolkit/engine/standard_method_codec.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tk {

// A named channel of method calls over a messenger. A channel is a light
// handle: copies talk on the same channel, and a call in flight does not need
// the channel object that started it. The messenger must outlive the channel;
// the codec, a shared singleton as a rule, must also outlive calls in flight.
class MethodChannel final {
public:
    // The handler runs on the UI thread for every call that arrives. It
    // answers through the result, now or later. A PlatformException it throws
    // answers with that error; anything else it throws goes to the
    // uncaught-error handler and answers MethodResult::kHandlerFailedCode.
    using MethodCallHandler = std::function<void(const MethodCall& call, MethodResult result)>;

    // The code of the error a handler answers with when a call arrives that
    // its codec cannot decode.
    static constexpr char kMalformedCallCode[] = "malformed_call";

    explicit MethodChannel(QString name, BinaryMessenger& messenger = defaultMessenger(),
                           const MethodCodec& codec = StandardMethodCodec::instance());

    [[nodiscard]] const QString& name() const { return m_name; }

    // The handler's result. Throws PlatformException for an error answer,
    // MissingPluginException when no handler is installed or the method is
    // not implemented, and CodecError for an answer that cannot be decoded
    // (a fault of the other end, not an answer it gave).
    [[nodiscard]] QCoro::Task<EncodableValue> invokeMethod(QString method, EncodableValue arguments = {}) const;

    // Replaces the channel's handler; an empty function removes it.
    void setMethodCallHandler(MethodCallHandler handler) const;

private:
    QString m_name;
    BinaryMessenger* m_messenger;
    const MethodCodec* m_codec;
};

} // namespace tk
