#pragma once

#include "toolkit/engine/method_codec.h"

namespace tk {

// Method calls and answers made of standard-codec values; the layout is in
// standard_codec_format.md beside this file.
class StandardMethodCodec final : public MethodCodec {
public:
    Q_DISABLE_COPY_MOVE(StandardMethodCodec)

    [[nodiscard]] static const StandardMethodCodec& instance();

    [[nodiscard]] QByteArray encodeMethodCall(const MethodCall& call) const override;
    [[nodiscard]] MethodCall decodeMethodCall(QByteArrayView message) const override;

    [[nodiscard]] QByteArray encodeSuccessEnvelope(const EncodableValue& result) const override;
    [[nodiscard]] QByteArray encodeErrorEnvelope(const MethodError& error) const override;
    [[nodiscard]] MethodEnvelope decodeEnvelope(QByteArrayView envelope) const override;

private:
    StandardMethodCodec() = default;
};

} // namespace tk
