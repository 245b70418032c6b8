#include "tools/loopback-http/file_reply.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace ts {
namespace {

// Whether an If-Range names the version `file` is: the same strong ETag,
// or the same date.
bool ifRangeHolds(const QByteArray& ifRange, const ServedFile& file)
{
    if (ifRange.isEmpty())
        return true;
    if (ifRange.startsWith('"'))
        return !file.etag.isEmpty() && ifRange == file.etag;
    return !file.lastModified.isEmpty() && ifRange == file.lastModified;
}

FakeReply describedReply(FakeReply reply, const ServedFile& file)
{
    reply = reply.withHeader("Accept-Ranges", "bytes");
    if (!file.etag.isEmpty())
        reply = reply.withHeader("ETag", file.etag);
    if (!file.lastModified.isEmpty())
        reply = reply.withHeader("Last-Modified", file.lastModified);
    if (!file.sha256.isEmpty())
        reply = reply.withHeader("Repr-Digest", "sha-256=:" + file.sha256.toBase64() + ':');
    return reply;
}

} // namespace

RangeAsk rangeAsked(const QByteArray& header, qint64 size)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes=(\d*)-(\d*)$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        return {};
    bool ok = true;
    if (match.capturedLength(1) == 0) {
        // A suffix: the last N bytes, all of them when N exceeds the size.
        const qint64 length = match.captured(2).toLongLong(&ok);
        if (!ok)
            return {};
        if (length == 0 || size == 0)
            return {.kind = RangeAsk::Kind::Unsatisfiable};
        return {.kind = RangeAsk::Kind::Part, .first = std::max<qint64>(0, size - length), .last = size - 1};
    }
    const qint64 first = match.captured(1).toLongLong(&ok);
    if (!ok)
        return {};
    qint64 last = size - 1;
    if (match.capturedLength(2) > 0) {
        const qint64 asked = match.captured(2).toLongLong(&ok);
        if (!ok || asked < first)
            return {};
        last = std::min(last, asked);
    }
    if (first >= size)
        return {.kind = RangeAsk::Kind::Unsatisfiable};
    return {.kind = RangeAsk::Kind::Part, .first = first, .last = last};
}

ServedFile ServedFile::fromBytes(QByteArray content, QByteArray type)
{
    const QByteArray sha256 = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    const qint64 size = content.size();
    return {
        .size = size,
        .read = [content = std::move(content)](qint64 offset, qint64 length) { return content.mid(offset, length); },
        .type = std::move(type),
        .etag = '"' + sha256.toHex().left(32) + '"',
        .lastModified = {},
        .sha256 = sha256};
}

QByteArray httpDate(const QDateTime& date)
{
    return QLocale::c()
        .toString(date.toTimeZone(QTimeZone::utc()), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

FakeReply fileReply(const RecordedRequest& request, const ServedFile& file)
{
    RangeAsk ask = rangeAsked(request.header("Range"), file.size);
    if (!ifRangeHolds(request.header("If-Range"), file))
        ask = {};
    const QByteArray size = QByteArray::number(file.size);
    switch (ask.kind) {
    case RangeAsk::Kind::Whole:
        break;
    case RangeAsk::Kind::Unsatisfiable:
        return describedReply(FakeReply::empty(416).withHeader("Content-Range", "bytes */" + size), file);
    case RangeAsk::Kind::Part: {
        const qint64 first = ask.first;
        const std::function<QByteArray(qint64, qint64)> read = file.read;
        const FakeReply part =
            FakeReply::inPieces(
                206, {.length = ask.last - ask.first + 1,
                      .read = [read, first](qint64 offset, qint64 length) { return read(first + offset, length); }})
                .withHeader("Content-Type", file.type)
                .withHeader("Content-Range",
                            "bytes " + QByteArray::number(ask.first) + '-' + QByteArray::number(ask.last) + '/' + size);
        return describedReply(part, file);
    }
    }
    return describedReply(
        FakeReply::inPieces(200, {.length = file.size, .read = file.read}).withHeader("Content-Type", file.type), file);
}

FakeReply fileReply(const RecordedRequest& request, QByteArray content, QByteArray type)
{
    return fileReply(request, ServedFile::fromBytes(std::move(content), std::move(type)));
}

} // namespace ts
