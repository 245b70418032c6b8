#pragma once

#include "toolkit/engine/message_codec.h"

#include <QtGlobal>

namespace tk {

// The binary format both ends of every channel speak; it is described in
// standard_codec_format.md beside this file.
class StandardMessageCodec final : public MessageCodec {
public:
    // Lists and maps nest at most this deep, so that neither end recurses
    // without bound on a hostile message.
    static constexpr int kMaxNesting = 64;

    Q_DISABLE_COPY_MOVE(StandardMessageCodec)

    [[nodiscard]] static const StandardMessageCodec& instance();

    [[nodiscard]] QByteArray encode(const EncodableValue& value) const override;
    [[nodiscard]] EncodableValue decode(QByteArrayView message) const override;

    // For formats made of several values in a row: appends one value, or reads
    // one value at `offset` and moves `offset` past it.
    void encodeInto(QByteArray& buffer, const EncodableValue& value) const;
    [[nodiscard]] EncodableValue decodeAt(QByteArrayView message, qsizetype& offset) const;

private:
    StandardMessageCodec() = default;
};

} // namespace tk
