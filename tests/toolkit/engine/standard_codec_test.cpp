/*
 * Pins the byte format of the message and method codecs from both sides: values encode to exact
 * bytes and survive a round trip, and malformed input throws a CodecError. A value is a tag byte
 * and its payload, with numbers in little-endian order and no padding. A call is a method name
 * followed by its arguments, while an envelope is a 00 or 01 byte followed by a result or by an
 * error's three parts. The helpers at the top build deep or varied values and check rejections,
 * including every shortened form of a message.
 */
#include "toolkit/engine/standard_message_codec.h"

#include "tests/toolkit/engine/engine_printers.h"
#include "toolkit/engine/codec_error.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/standard_method_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using tk::CodecError;
using tk::EncodableList;
using tk::EncodableMap;
using tk::EncodableValue;
using tk::MethodCall;
using tk::MethodEnvelope;
using tk::MethodError;
using tk::StandardMessageCodec;
using tk::StandardMethodCodec;

const StandardMessageCodec& codec()
{
    return StandardMessageCodec::instance();
}

const StandardMethodCodec& methodCodec()
{
    return StandardMethodCodec::instance();
}

// Spaces in the hex text only group bytes for reading.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// With 0 levels this is the bare 1, and with 2 it is [[1]], so the argument is the exact number of
// lists around the value.
EncodableValue nestedLists(int levels)
{
    EncodableValue value = 1;
    for (int i = 0; i < levels; ++i)
        value = EncodableList{value};
    return value;
}

// A map holding one value of every kind, the creation map App sends among them.
EncodableValue everyKind()
{
    // The byte array gets an explicit length because its first byte is a NUL, at which a plain C
    // string would end. The key 7 adds a key that is not a string.
    return EncodableMap{
        {"null", {}},
        {"bool", true},
        {"int32", -7},
        {"int64", std::numeric_limits<qint64>::min()},
        {"float64", 12.5},
        {"bytes", QByteArray("\x00\xff", 2)},
        {"int32s", QList<qint32>{1, -1}},
        {"int64s", QList<qint64>{qint64(1) << 40}},
        {"float32s", QList<float>{1.5f}},
        {"float64s", QList<double>{-2.25}},
        {7, EncodableList{"seven", false}},
        {"creation", EncodableMap{{"videoUrl", "https://example.com/v.m3u8"},
                                  {"isDownloaded", "1"},
                                  {"title", "Lesson 1"},
                                  {"watermark", "user@example.com"},
                                  {"referer", "https://example.com/"},
                                  {"delay", "2.5"}}},
    };
}

// Passes only when `decode` throws a CodecError. Returning normally or throwing another
// std::exception adds a failure without ending the test, so the remaining rows still run. Handlers
// are tried in order, so the CodecError one must stay ahead of the general one.
void expectRejected(const std::function<void()>& decode, const std::string& what)
{
    try {
        decode();
        ADD_FAILURE() << what << ": accepted";
    } catch (const CodecError&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": threw " << e.what() << " instead of a CodecError";
    }
}

// Tries every proper prefix, from no bytes to all but the last. A message must therefore have no
// prefix that is complete in itself, which holds because the decoder knows from tags and sizes how
// much is still to come.
void expectEveryTruncationRejected(const QByteArray& message, const std::function<void(QByteArrayView)>& decode)
{
    for (qsizetype length = 0; length < message.size(); ++length)
        expectRejected([&] { decode(QByteArrayView(message).first(length)); },
                       "the first " + std::to_string(length) + " of " + std::to_string(message.size()) + " bytes");
}

TEST(StandardMessageCodecTest, EveryValueSurvivesARoundTrip)
{
    const float float32NaN = std::numeric_limits<float>::quiet_NaN();
    // The string lengths 253, 254, 65535 and 65536 sit on both sides of the points where the size
    // field grows. The byte order mark and the NUL must come back as ordinary characters, and the
    // last value is nested exactly as deep as the codec allows.
    const EncodableValue values[] = {
        {},
        true,
        false,
        0,
        std::numeric_limits<qint32>::min(),
        std::numeric_limits<qint32>::max(),
        qint64(0),
        std::numeric_limits<qint64>::min(),
        std::numeric_limits<qint64>::max(),
        12.5,
        -0.0,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::denorm_min(),
        "",
        "Grüße, 𝄞",
        QString(QString(QChar(0xfeff)) + QStringLiteral("starts with a byte order mark")),
        QString(QChar(0)),
        QString(253, QLatin1Char('a')),
        QString(254, QLatin1Char('b')),
        QString(65535, QLatin1Char('c')),
        QString(65536, QLatin1Char('d')),
        QByteArray(),
        QByteArray("\x00\x01\xfe\xff", 4),
        QList<qint32>{},
        QList<qint32>{std::numeric_limits<qint32>::min(), 0, 1},
        QList<qint64>{std::numeric_limits<qint64>::max(), -1},
        QList<float>{1.5f, -0.0f, float32NaN, std::numeric_limits<float>::infinity()},
        QList<double>{0.1, -0.0},
        QList<double>(300, 0.5),
        EncodableList{},
        EncodableList{{}, 1, qint64(1), 1.0, "1", EncodableList{EncodableList{}}},
        EncodableMap{},
        EncodableMap{
            {{}, "null key"}, {1, "int key"}, {EncodableList{1, 2}, "list key"}, {"nested", EncodableMap{{"a", {}}}}},
        everyKind(),
        nestedLists(StandardMessageCodec::kMaxNesting),
    };
    for (const EncodableValue& value : values) {
        const QByteArray encoded = codec().encode(value);
        // Equality covers the kind, the sign of zero and NaN, so an int64 that came back as an
        // int32 or a lost minus sign would fail here.
        EXPECT_EQ(codec().decode(encoded), value) << testing::PrintToString(value);
    }
}

TEST(StandardMessageCodecTest, EncodesTheDocumentedBytes)
{
    // Worked example: the map starts with 0d 01 for one entry, then the key 06 01 61 (a string of
    // one byte, "a") and the value 03 01000000. String sizes count UTF-8 bytes, so "é" has size 2.
    // A lone surrogate has no UTF-8 form and is written as 3f, a question mark, so it cannot
    // survive a round trip.
    const struct {
        EncodableValue value;
        const char* bytes;
    } cases[] = {
        {{}, "00"},
        {false, "01"},
        {true, "02"},
        {5, "03 05000000"},
        {-2, "03 feffffff"},
        {qint64(1), "04 0100000000000000"},
        {1.0, "05 000000000000f03f"},
        {"hi", "06 02 6869"},
        {"é", "06 02 c3a9"},
        {QString(QChar(0xd800)), "06 01 3f"},
        {QByteArray("\x01\x02"), "07 02 0102"},
        {QList<qint32>{1}, "08 01 01000000"},
        {QList<qint64>{-1}, "09 01 ffffffffffffffff"},
        {QList<float>{1.0f}, "0a 01 0000803f"},
        {QList<double>{2.0}, "0b 01 0000000000000040"},
        {EncodableList{{}, true}, "0c 02 00 02"},
        {EncodableMap{{"a", 1}}, "0d 01 0601 61 03 01000000"},
    };
    // Both sides are formatted again with toHex(' '), so the grouping in the table does not matter
    // and a mismatch prints readable bytes.
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ(codec().encode(value).toHex(' '), hex(bytes).toHex(' ')) << testing::PrintToString(value);
}

TEST(StandardMessageCodecTest, WritesEachSizeInItsShortestForm)
{
    // Sizes up to 253 take one byte. From 254 to 65535 they take fe and two bytes, and above that
    // ff and four bytes. So 254 is fe fe00, where the second fe is the low byte of the size.
    const struct {
        qsizetype size;
        const char* prefix;
    } cases[] = {
        {0, "07 00"}, {253, "07 fd"}, {254, "07 fe fe00"}, {65535, "07 fe ffff"}, {65536, "07 ff 00000100"},
    };
    for (const auto& [size, prefix] : cases) {
        const QByteArray encoded = codec().encode(QByteArray(size, 'x'));
        const QByteArray expected = hex(prefix);
        // Only the tag and size are compared as bytes. The total length below then shows that the
        // payload follows with nothing added.
        EXPECT_EQ(encoded.first(expected.size()).toHex(' '), expected.toHex(' ')) << size;
        EXPECT_EQ(encoded.size(), expected.size() + size) << size;
    }
}

TEST(StandardMessageCodecTest, RejectsMalformedMessages)
{
    // The huge sizes must fail because the bytes are not there, as with 4294967295 doubles
    // announced and one present. A size in a longer form than needed is refused too: fe 0100 means
    // 1, which fits in one byte. A repeated key is an error here, although inserting into a map
    // replaces the value.
    const struct {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"an empty message", ""},
        {"an unknown tag", "0e"},
        {"the highest tag", "ff"},
        {"a truncated int32", "03 0100"},
        {"a truncated size", "06 fe 01"},
        {"a 4 GB string in 10 bytes", "06 ff ffffffff 61626364"},
        {"a 16-bit size past the end", "07 fe 0001 61"},
        {"4 G doubles", "0b ff ffffffff 0000000000000000"},
        {"a list of 4 G values", "0c ff ffffffff 00"},
        {"a map of 4 G entries", "0d ff ffffffff 00 00"},
        {"a 16-bit size below 254", "06 fe 0100 61"},
        {"a 32-bit size below 65536", "06 ff 01000000 61"},
        {"a broken UTF-8 sequence", "06 02 c328"},
        {"an overlong UTF-8 encoding", "06 02 c080"},
        {"a UTF-8 encoded surrogate", "06 03 eda080"},
        {"a UTF-8 sequence cut short", "06 01 c3"},
        {"a key without a value", "0d 01 00"},
        {"a repeated key", "0d 02 0601 61 00 0601 61 02"},
        {"a byte after the value", "00 00"},
        {"a value after the value", "03 01000000 03 01000000"},
    };
    for (const auto& [what, bytes] : cases)
        expectRejected([&] { (void)codec().decode(hex(bytes)); }, what);
}

TEST(StandardMessageCodecTest, RejectsEveryTruncationOfAMessage)
{
    // The message holds a value of each kind, so the cuts fall inside every sort of payload as
    // well as between entries.
    expectEveryTruncationRejected(codec().encode(everyKind()),
                                  [](QByteArrayView message) { (void)codec().decode(message); });
}

TEST(StandardMessageCodecTest, RefusesToNestDeeperThanItsLimit)
{
    // A hostile message nested far deeper than any stack could recurse.
    QByteArray deep;
    // Each step adds the list tag and a size of 1, so every list holds just the next one. The
    // bytes are written by hand because the encoder refuses such depth.
    for (int i = 0; i < 100000; ++i)
        deep.append("\x0c\x01", 2);
    // A null ends the innermost list, so the depth is the only thing wrong with the message.
    deep.append('\x00');
    expectRejected([&] { (void)codec().decode(deep); }, "100000 nested lists");

    // One level more than the deepest value in the round-trip test. Together the two tests fix the
    // limit exactly.
    const EncodableValue tooDeep = nestedLists(StandardMessageCodec::kMaxNesting + 1);
    expectRejected([&] { (void)codec().encode(tooDeep); }, "encoding one level too many");
    // The encoder stops at the limit, so this encodes a value of exactly kMaxNesting lists, and
    // the header of one more list is put in front by hand.
    QByteArray oneTooMany = codec().encode(EncodableList{nestedLists(StandardMessageCodec::kMaxNesting - 1)});
    oneTooMany.prepend("\x0c\x01", 2);
    expectRejected([&] { (void)codec().decode(oneTooMany); }, "decoding one level too many");

    EncodableValue inner = 1;
    // The inclusive bound makes kMaxNesting + 1 maps, which shows that maps count towards the
    // limit as lists do.
    for (int i = 0; i <= StandardMessageCodec::kMaxNesting; ++i)
        inner = EncodableMap{{"k", inner}};
    expectRejected([&] { (void)codec().encode(inner); }, "maps one level too deep");
}

TEST(StandardMethodCodecTest, EncodesCallsAndEnvelopesAsDocumented)
{
    // A call without arguments still ends in 00, an encoded null. In the seek call, 0604 7365656b
    // is the name, 0d01 opens a map of one entry, 0609 starts the key "timestamp", and 05 is
    // followed by 12.5, whose bits 4029000000000000 are stored lowest byte first. An error that
    // has no message writes null in its place, so code, message and details keep their positions.
    const struct {
        const char* what;
        QByteArray encoded;
        const char* bytes;
    } cases[] = {
        {"a call without arguments", methodCodec().encodeMethodCall({"get", {}}), "0603 676574 00"},
        {"a call with a map", methodCodec().encodeMethodCall({"seek", EncodableMap{{"timestamp", 12.5}}}),
         "0604 7365656b 0d01 0609 74696d657374616d70 05 0000000000002940"},
        {"a success", methodCodec().encodeSuccessEnvelope(7), "00 03 07000000"},
        {"an error with a message", methodCodec().encodeErrorEnvelope({"E", "no", 1}),
         "01 0601 45 0602 6e6f 03 01000000"},
        {"an error without a message", methodCodec().encodeErrorEnvelope({"E", std::nullopt, {}}), "01 0601 45 00 00"},
    };
    for (const auto& [what, encoded, bytes] : cases)
        EXPECT_EQ(encoded.toHex(' '), hex(bytes).toHex(' ')) << what;
}

TEST(StandardMethodCodecTest, CallsAndEnvelopesSurviveARoundTrip)
{
    // An empty method name is valid, and the arguments may be null or any other kind.
    const MethodCall calls[] = {
        {"getCurrentPlaybackTime", {}},
        {"seekToTimestamp", EncodableMap{{"timestamp", 12.5}}},
        {"", everyKind()},
    };
    for (const MethodCall& call : calls)
        EXPECT_EQ(methodCodec().decodeMethodCall(methodCodec().encodeMethodCall(call)), call)
            << call.method.toStdString();

    // The last error has an empty message that is present, which must not come back as an absent
    // one. The format keeps them apart as an empty string and a null.
    const MethodEnvelope envelopes[] = {
        EncodableValue(),
        EncodableValue(12.5),
        everyKind(),
        MethodError{"NO_PLAYER", "Player is not initialized", {}},
        MethodError{"E", std::nullopt, everyKind()},
        MethodError{"", QString(), {}},
    };
    for (const MethodEnvelope& envelope : envelopes) {
        // The alternative held by the variant picks the encoder. Decoding needs no such hint,
        // since the first byte tells the two envelopes apart.
        const QByteArray encoded = std::holds_alternative<MethodError>(envelope)
                                       ? methodCodec().encodeErrorEnvelope(std::get<MethodError>(envelope))
                                       : methodCodec().encodeSuccessEnvelope(std::get<EncodableValue>(envelope));
        EXPECT_EQ(methodCodec().decodeEnvelope(encoded), envelope) << encoded.toHex(' ').toStdString();
    }
}

TEST(StandardMethodCodecTest, RejectsMalformedCalls)
{
    // The name is encoded like any other value, so an int32 in its place is well formed and must
    // be refused for its kind. The arguments must be present even when null, and nothing may
    // follow them.
    const struct {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"an empty call", ""},
        {"a method name that is not a string", "03 01000000 00"},
        {"a call without arguments", "0601 61"},
        {"a byte after the arguments", "0601 61 00 00"},
        {"malformed arguments", "0601 61 0e"},
    };
    for (const auto& [what, bytes] : cases)
        expectRejected([&] { (void)methodCodec().decodeMethodCall(hex(bytes)); }, what);
    expectEveryTruncationRejected(
        methodCodec().encodeMethodCall({"seekToTimestamp", EncodableMap{{"timestamp", 12.5}}}),
        [](QByteArrayView message) { (void)methodCodec().decodeMethodCall(message); });
}

TEST(StandardMethodCodecTest, RejectsMalformedEnvelopes)
{
    // 00 alone lacks its value, as even a null result takes a byte of its own. After 01 the code
    // must be a string, the message a string or null, and the details any single value, with
    // nothing behind them.
    const struct {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"an empty envelope", ""},
        {"an unknown envelope tag", "02 00"},
        {"a success without a value", "00"},
        {"a byte after the result", "00 00 00"},
        {"an error code that is not a string", "01 00 00 00"},
        {"an error message that is neither string nor null", "01 0601 45 03 01000000 00"},
        {"an error without details", "01 0601 45 00"},
        {"a byte after the details", "01 0601 45 00 00 00"},
    };
    for (const auto& [what, bytes] : cases)
        expectRejected([&] { (void)methodCodec().decodeEnvelope(hex(bytes)); }, what);
    // The details are an int32 of five bytes, so the last cuts leave a complete code and message
    // with a partial or absent third part.
    expectEveryTruncationRejected(methodCodec().encodeErrorEnvelope({"NO_PLAYER", "Player is not initialized", 1}),
                                  [](QByteArrayView message) { (void)methodCodec().decodeEnvelope(message); });
}

} // namespace
