/*
 * Writes and reads a value as a type tag byte followed by its payload, with numbers in
 * little-endian order. encode() and decode() handle one whole message; encodeInto() and decodeAt()
 * do the work on a buffer and an offset, so that callers can chain values. Writer and Reader
 * mirror each other and recurse through lists and maps, passing the nesting depth down. A change
 * to tags, sizes or limits on one side has to be made on the other too. Data that breaks the
 * format ends in a CodecError.
 */
#include "toolkit/engine/standard_message_codec.h"

#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/encodable_value.h"

#include <QStringDecoder>
#include <QtEndian>

#include <bit>
#include <limits>

namespace tk {
namespace {

// The numbers are the bytes on the wire, so renumbering a tag breaks the exchange with the other
// end. A new tag needs both a write() overload and a case in Reader::value().
enum class Tag : quint8 {
    Null = 0,
    False = 1,
    True = 2,
    Int32 = 3,
    Int64 = 4,
    Float64 = 5,
    String = 6,
    ByteList = 7,
    Int32List = 8,
    Int64List = 9,
    Float32List = 10,
    Float64List = 11,
    List = 12,
    Map = 13,
};

// Sizes below this fit in the first byte; the two values above it announce a
// 16-bit or a 32-bit size.
constexpr quint8 kSize16 = 254;
constexpr quint8 kSize32 = 255;

// `depth` counts the container being entered: a list that is the whole message has depth 1, so 64
// levels pass and the 65th throws.
void checkNesting(int depth)
{
    if (depth > StandardMessageCodec::kMaxNesting)
        throw CodecError(
            QStringLiteral("lists and maps nest deeper than %1 levels").arg(StandardMessageCodec::kMaxNesting));
}

// Appends straight to the caller's buffer, so when a CodecError is thrown part-way the bytes
// written until then stay in it.
class Writer final {
public:
    explicit Writer(QByteArray& out) : m_out(out) {}

    void value(const EncodableValue& value, int depth)
    {
        // The payload's type picks the write() overload. A new alternative in the variant needs
        // its own overload, or an implicit conversion could send it to another one under the wrong
        // tag.
        std::visit([this, depth](const auto& payload) { write(payload, depth); }, value.variant());
    }

private:
    void write(std::monostate, int) { tag(Tag::Null); }
    void write(bool value, int) { tag(value ? Tag::True : Tag::False); }
    void write(qint32 value, int)
    {
        tag(Tag::Int32);
        scalar(value);
    }
    void write(qint64 value, int)
    {
        tag(Tag::Int64);
        scalar(value);
    }
    void write(double value, int)
    {
        tag(Tag::Float64);
        // Sent as its bit pattern, so that negative zero and NaN payloads are not altered by a
        // numeric conversion.
        scalar(std::bit_cast<quint64>(value));
    }
    void write(const QString& text, int)
    {
        tag(Tag::String);
        // The size counts UTF-8 bytes, not QString's UTF-16 units: a lone U+00E9 has length 1 but
        // is announced as 2.
        bytes(text.toUtf8());
    }
    void write(const QByteArray& data, int)
    {
        tag(Tag::ByteList);
        bytes(data);
    }
    void write(const QList<qint32>& values, int) { typedList(Tag::Int32List, values); }
    void write(const QList<qint64>& values, int) { typedList(Tag::Int64List, values); }
    void write(const QList<float>& values, int) { typedList(Tag::Float32List, values); }
    void write(const QList<double>& values, int) { typedList(Tag::Float64List, values); }
    void write(const EncodableList& values, int depth)
    {
        checkNesting(depth + 1);
        tag(Tag::List);
        size(qsizetype(values.size()));
        for (const EncodableValue& item : values)
            value(item, depth + 1);
    }
    void write(const EncodableMap& entries, int depth)
    {
        checkNesting(depth + 1);
        tag(Tag::Map);
        // Counts the entries, not the values that follow: two entries are announced as 2 and
        // followed by four values.
        size(entries.size());
        for (const auto& [key, item] : entries) {
            value(key, depth + 1);
            value(item, depth + 1);
        }
    }

    void tag(Tag tag) { m_out.append(char(tag)); }

    template<typename T>
    void scalar(T value)
    {
        // Swapped as a whole before its bytes are copied, so the output is the same on every host:
        // the qint32 1 goes out as 01 00 00 00 after its tag.
        const T wire = qToLittleEndian(value);
        m_out.append(reinterpret_cast<const char*>(&wire), qsizetype(sizeof wire));
    }

    // Picks the shortest form, the only one Reader::size() accepts: 253 is the single byte FD, 254
    // becomes FE FE 00, 65535 becomes FE FF FF and 65536 becomes FF 00 00 01 00.
    void size(qsizetype count)
    {
        if (count < kSize16) {
            m_out.append(char(count));
        } else if (count <= std::numeric_limits<quint16>::max()) {
            m_out.append(char(kSize16));
            scalar(quint16(count));
        } else if (quint64(count) <= std::numeric_limits<quint32>::max()) {
            m_out.append(char(kSize32));
            scalar(quint32(count));
        } else {
            throw CodecError(QStringLiteral("%1 elements are more than a size can announce").arg(count));
        }
    }

    void bytes(const QByteArray& data)
    {
        size(data.size());
        m_out.append(data);
    }

    template<typename T>
    void typedList(Tag listTag, const QList<T>& values)
    {
        tag(listTag);
        size(values.size());
        // An empty list may have no storage, and memcpy takes no null pointer.
        if (values.isEmpty())
            return;
        // Grows the buffer once and converts into the new room: three qint32 values add 12 bytes.
        // The elements follow the size directly, without padding for alignment.
        const qsizetype start = m_out.size();
        m_out.resize(start + values.size() * qsizetype(sizeof(T)));
        qToLittleEndian<T>(values.constData(), values.size(), m_out.data() + start);
    }

    QByteArray& m_out;
};

// Walks the message with one offset that moves only forward. It does not own the bytes, so they
// must outlive the reader; the values it returns hold copies.
class Reader final {
public:
    Reader(QByteArrayView data, qsizetype offset) : m_data(data), m_offset(offset) {}

    [[nodiscard]] qsizetype offset() const { return m_offset; }

    EncodableValue value(int depth)
    {
        const qsizetype tagOffset = m_offset;
        // An unlisted byte is still a valid value of the enum but matches no case, so it falls
        // through to the throw below. By then byte() has moved on, hence the saved offset.
        switch (Tag(byte())) {
        case Tag::Null:
            return {};
        case Tag::False:
            return false;
        case Tag::True:
            return true;
        case Tag::Int32:
            return scalar<qint32>();
        case Tag::Int64:
            return scalar<qint64>();
        case Tag::Float64:
            return std::bit_cast<double>(scalar<quint64>());
        case Tag::String:
            return string();
        case Tag::ByteList:
            return take(size()).toByteArray();
        case Tag::Int32List:
            return typedList<qint32>();
        case Tag::Int64List:
            return typedList<qint64>();
        case Tag::Float32List:
            return typedList<float>();
        case Tag::Float64List:
            return typedList<double>();
        case Tag::List:
            return list(depth + 1);
        case Tag::Map:
            return map(depth + 1);
        }
        throw CodecError(QStringLiteral("unknown type tag 0x%1 at offset %2")
                             .arg(uint(quint8(m_data[tagOffset])), 2, 16, QLatin1Char('0'))
                             .arg(tagOffset));
    }

private:
    // Relies on the offset lying within the data, or the difference would wrap to a huge number.
    // take() keeps it so, provided the starting offset does.
    [[nodiscard]] quint64 remaining() const { return quint64(m_data.size() - m_offset); }

    // Every length is checked against what is left before anything is
    // allocated for it, so a forged size cannot make the reader allocate more
    // than the message holds.
    void need(quint64 count) const
    {
        if (count > remaining())
            throw CodecError(
                QStringLiteral("%1 bytes needed at offset %2, %3 left").arg(count).arg(m_offset).arg(remaining()));
    }

    QByteArrayView take(quint64 count)
    {
        // Must come before the slice, which requires its range to lie inside the data. When it
        // throws, the offset has not moved.
        need(count);
        const QByteArrayView taken = m_data.sliced(m_offset, qsizetype(count));
        m_offset += qsizetype(count);
        return taken;
    }

    quint8 byte() { return quint8(take(1)[0]); }

    template<typename T>
    T scalar()
    {
        return qFromLittleEndian<T>(take(sizeof(T)).data());
    }

    // Reverses Writer::size(). FE 10 00 spells 16 in the two-byte form, below that form's minimum
    // of 254, and is refused; FF with 65535 is refused likewise, as its minimum is 65536. The
    // one-byte form has minimum 0 and passes.
    quint32 size()
    {
        const qsizetype sizeOffset = m_offset;
        const quint8 first = byte();
        quint32 count = first;
        quint32 smallest = 0;
        if (first == kSize16) {
            count = scalar<quint16>();
            smallest = kSize16;
        } else if (first == kSize32) {
            count = scalar<quint32>();
            smallest = quint32(std::numeric_limits<quint16>::max()) + 1;
        }
        // One encoding per value: a size written longer than it needs to be is rejected.
        if (count < smallest)
            throw CodecError(
                QStringLiteral("size %1 at offset %2 is not written in its shortest form").arg(count).arg(sizeOffset));
        return count;
    }

    QString string()
    {
        const qsizetype textOffset = m_offset;
        const QByteArrayView utf8 = take(size());
        // Keep a leading byte order mark as text: it is part of the value.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(utf8);
        // The decoder puts a replacement character where bytes are invalid instead of stopping, so
        // without this check a damaged string would pass as different text.
        if (decoder.hasError())
            throw CodecError(QStringLiteral("string at offset %1 is not valid UTF-8").arg(textOffset));
        return text;
    }

    template<typename T>
    QList<T> typedList()
    {
        const quint32 count = size();
        // Widened before multiplying: 536870912 elements of 8 bytes make 4294967296 bytes, which
        // 32-bit arithmetic would wrap to 0 and let through.
        const QByteArrayView data = take(quint64(count) * sizeof(T));
        if (count == 0)
            return {}; // as in the writer: no null pointer for qFromLittleEndian's memcpy
        QList<T> values(static_cast<qsizetype>(count));
        qFromLittleEndian<T>(data.data(), values.size(), values.data());
        return values;
    }

    // Each element of a list, and each key and value of a map, takes at least
    // one byte. Still no room is reserved up front: a forged count at every
    // nesting level could claim many times the message's size.
    EncodableValue list(int depth)
    {
        checkNesting(depth);
        const quint32 count = size();
        need(count);
        EncodableList values;
        for (quint32 i = 0; i < count; ++i)
            values.push_back(value(depth));
        return values;
    }

    EncodableValue map(int depth)
    {
        checkNesting(depth);
        // The tag was the last byte read, so one step back is where the map starts.
        const qsizetype mapOffset = m_offset - 1;
        const quint32 count = size();
        need(quint64(count) * 2);
        std::vector<EncodableMap::Entry> entries;
        for (quint32 i = 0; i < count; ++i) {
            // Read in a statement of its own: the order in which function arguments are evaluated
            // is not fixed, and the key comes first on the wire.
            EncodableValue key = value(depth);
            entries.emplace_back(std::move(key), value(depth));
        }
        std::optional<EncodableMap> unique = EncodableMap::fromUniqueEntries(std::move(entries));
        if (!unique)
            throw CodecError(QStringLiteral("map at offset %1 repeats a key").arg(mapOffset));
        return std::move(*unique);
    }

    QByteArrayView m_data;
    qsizetype m_offset;
};

} // namespace

const StandardMessageCodec& StandardMessageCodec::instance()
{
    static const StandardMessageCodec codec;
    return codec;
}

QByteArray StandardMessageCodec::encode(const EncodableValue& value) const
{
    QByteArray buffer;
    encodeInto(buffer, value);
    return buffer;
}

EncodableValue StandardMessageCodec::decode(QByteArrayView message) const
{
    qsizetype offset = 0;
    EncodableValue value = decodeAt(message, offset);
    // A message is exactly one value, so leftover bytes are an error. An empty message already
    // fails in decodeAt(), which needs a tag byte.
    if (offset != message.size())
        throw CodecError(QStringLiteral("%1 bytes after the value").arg(message.size() - offset));
    return value;
}

void StandardMessageCodec::encodeInto(QByteArray& buffer, const EncodableValue& value) const
{
    Writer(buffer).value(value, 0);
}

EncodableValue StandardMessageCodec::decodeAt(QByteArrayView message, qsizetype& offset) const
{
    Reader reader(message, offset);
    EncodableValue value = reader.value(0);
    // Reached only after a successful read; when reading throws, the caller's offset keeps its old
    // value.
    offset = reader.offset();
    return value;
}

} // namespace tk
