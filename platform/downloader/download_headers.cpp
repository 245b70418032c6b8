#include "platform/downloader/download_headers.h"

#include <QRegularExpression>

namespace os {

std::optional<ContentRange> parseContentRange(const QByteArray& header)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes (\d+)-(\d+)/(\d+)$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool ok[3] = {};
    const ContentRange range{.first = match.captured(1).toLongLong(&ok[0]),
                             .last = match.captured(2).toLongLong(&ok[1]),
                             .total = match.captured(3).toLongLong(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2] || range.first > range.last || range.last >= range.total) {
        return std::nullopt;
    }
    return range;
}

std::optional<qint64> unsatisfiedLength(const QByteArray& header)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes \*/(\d+)$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header.trimmed()));
    bool ok = false;
    const qint64 length = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(length) : std::nullopt;
}

bool isStrongEtag(const QByteArray& etag)
{
    return etag.size() >= 2 && etag.startsWith('"') && etag.endsWith('"');
}

QList<ExpectedDigest> reprDigests(const QByteArray& header)
{
    static const QRegularExpression member(QStringLiteral(R"(([a-z0-9-]+)\s*=\s*:([A-Za-z0-9+/=]*):)"));
    QList<ExpectedDigest> digests;
    for (const QRegularExpressionMatch& match : member.globalMatch(QString::fromLatin1(header))) {
        const QString algorithm = match.captured(1);
        const QByteArray value = QByteArray::fromBase64(match.captured(2).toLatin1());
        if (algorithm == u"sha-256" && value.size() == 32) {
            digests.append({QCryptographicHash::Sha256, value});
        } else if (algorithm == u"sha-512" && value.size() == 64) {
            digests.append({QCryptographicHash::Sha512, value});
        }
    }
    return digests;
}

std::optional<QByteArray> contentMd5(const QByteArray& header)
{
    const QByteArray value = QByteArray::fromBase64(header.trimmed());
    return value.size() == 16 ? std::optional<QByteArray>(value) : std::nullopt;
}

} // namespace os
