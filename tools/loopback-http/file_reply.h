#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QByteArray>

#include <functional>

class QDateTime;

namespace ts {

// What a Range header asks of a body of `size` bytes.
struct RangeAsk {
    enum class Kind {
        // No usable range (absent, not a single byte range, last before
        // first): the header is ignored and the whole body sent.
        Whole,
        // A satisfiable range, cut to the body: 206.
        Part,
        // A well-formed range that starts past the end: 416.
        Unsatisfiable,
    };
    Kind kind = Kind::Whole;
    qint64 first = 0;
    qint64 last = 0;
};

[[nodiscard]] RangeAsk rangeAsked(const QByteArray& header, qint64 size);

// A file served with byte ranges and validators: its length, its bytes by
// offset (read piece by piece, so it need not be in memory) and what
// describes it.
struct ServedFile {
    qint64 size = 0;
    std::function<QByteArray(qint64 offset, qint64 length)> read;
    QByteArray type;
    // A strong ETag with its quotes; none when empty.
    QByteArray etag;
    // An HTTP date; none when empty.
    QByteArray lastModified;
    // The SHA-256 of the whole file, sent as Repr-Digest; none when empty.
    QByteArray sha256;

    // `content` with its SHA-256 as digest and, quoted, as ETag.
    [[nodiscard]] static ServedFile fromBytes(QByteArray content, QByteArray type);
};

// `date` as an HTTP date ("Wed, 01 Jan 2025 00:00:00 GMT").
[[nodiscard]] QByteArray httpDate(const QDateTime& date);

// `file` for `request`: the whole file (200), or the part its Range asks
// (206 with Content-Range), or 416 for a range past the end; an If-Range
// that names another version than `file`'s gives the whole file. Every
// answer says Accept-Ranges and the validators and digest `file` has; the
// body goes out in pieces with its Content-Length.
[[nodiscard]] FakeReply fileReply(const RecordedRequest& request, const ServedFile& file);
[[nodiscard]] FakeReply fileReply(const RecordedRequest& request, QByteArray content, QByteArray type);

} // namespace ts
