#include "tools/local-platform/generated_files.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cstring>

namespace platform_demo {
namespace {

constexpr qint64 kLargest = qint64(64) << 30;
constexpr qint64 kDigestPiece = 4 << 20;

// splitmix64: every 8-byte word is its index, mixed, so the bytes differ
// at every offset and any piece is made without its neighbours.
quint64 word(quint64 index)
{
    quint64 z = index + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

QByteArray GeneratedFiles::bytes(qint64 offset, qint64 length)
{
    const qint64 firstWord = offset / 8;
    const qint64 lastWord = (offset + length + 7) / 8;
    QByteArray words((lastWord - firstWord) * 8, Qt::Uninitialized);
    for (qint64 index = firstWord; index < lastWord; ++index) {
        const quint64 value = word(quint64(index));
        std::memcpy(words.data() + (index - firstWord) * 8, &value, 8);
    }
    return words.mid(offset - firstWord * 8, length);
}

std::optional<ts::ServedFile> GeneratedFiles::file(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,12})\.bin$)"));
    const QRegularExpressionMatch match = pattern.match(name);
    const qint64 size = match.hasMatch() ? match.captured(1).toLongLong() : -1;
    if (size < 0 || size > kLargest)
        return std::nullopt;
    auto digest = m_digests.find(size);
    if (digest == m_digests.end()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (qint64 offset = 0; offset < size; offset += kDigestPiece)
            hash.addData(bytes(offset, std::min(kDigestPiece, size - offset)));
        digest = m_digests.insert(size, hash.result());
    }
    return ts::ServedFile{.size = size,
                          .read = &GeneratedFiles::bytes,
                          .type = "application/octet-stream",
                          .etag = "\"generated-" + QByteArray::number(size) + '"',
                          .lastModified = "Wed, 01 Jan 2025 00:00:00 GMT",
                          .sha256 = *digest};
}

} // namespace platform_demo
