#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>

#include <optional>

namespace os {

// A 206 reply's Content-Range: "bytes FIRST-LAST/TOTAL".
struct ContentRange {
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = 0;
};
[[nodiscard]] std::optional<ContentRange> parseContentRange(const QByteArray& header);

// The TOTAL of a 416 reply's "bytes */TOTAL".
[[nodiscard]] std::optional<qint64> unsatisfiedLength(const QByteArray& header);

// Whether an ETag is strong ("..." rather than W/"..."): only a strong one
// may make a byte range conditional.
[[nodiscard]] bool isStrongEtag(const QByteArray& etag);

// A digest a reply promises for the whole file.
struct ExpectedDigest {
    QCryptographicHash::Algorithm algorithm;
    QByteArray value;
};

// The SHA-256 and SHA-512 digests of a Repr-Digest field
// ("sha-256=:BASE64:, sha-512=:BASE64:"); other algorithms are ignored.
[[nodiscard]] QList<ExpectedDigest> reprDigests(const QByteArray& header);

// The MD5 of a Content-MD5 field (base64); none when absent or malformed.
[[nodiscard]] std::optional<QByteArray> contentMd5(const QByteArray& header);

} // namespace os
