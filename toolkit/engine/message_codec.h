#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tk {

class EncodableValue;

// Turns values into messages and back. Codecs are stateless and shared:
// channels and factories hold them by pointer, so one must outlive its users.
class MessageCodec {
public:
    virtual ~MessageCodec() = default;

    // Throws CodecError for a value the format cannot carry.
    [[nodiscard]] virtual QByteArray encode(const EncodableValue& value) const = 0;
    // Throws CodecError for a message that is not exactly one encoded value.
    [[nodiscard]] virtual EncodableValue decode(QByteArrayView message) const = 0;
};

} // namespace tk
