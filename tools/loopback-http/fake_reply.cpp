#include "tools/loopback-http/fake_reply.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace ts {
namespace {

FakeReply withBody(int status, QByteArray contentType, QByteArray body)
{
    FakeReply reply;
    reply.status = status;
    reply.headers.emplaceBack("Content-Type", std::move(contentType));
    reply.body = std::move(body);
    return reply;
}

FakeReply ofKind(FakeReply::Kind kind)
{
    FakeReply reply;
    reply.kind = kind;
    return reply;
}

// A complete reply's body as pieces, so that its pace can be set.
FakeReply piecewise(FakeReply reply)
{
    if (reply.kind != FakeReply::Kind::Complete)
        return reply;
    const QByteArray body = std::exchange(reply.body, {});
    reply.kind = FakeReply::Kind::Pieces;
    reply.pieces = {.length = body.size(),
                    .read = [body](qint64 offset, qint64 length) { return body.mid(offset, length); }};
    return reply;
}

} // namespace

FakeReply FakeReply::inPieces(int status, BodyPieces pieces)
{
    FakeReply reply = empty(status);
    reply.kind = Kind::Pieces;
    reply.pieces = std::move(pieces);
    return reply;
}

FakeReply FakeReply::throttledTo(qint64 rate) const
{
    FakeReply reply = piecewise(*this);
    reply.bytesPerSecond = rate;
    return reply;
}

FakeReply FakeReply::cutAfterBytes(qint64 bytes) const
{
    FakeReply reply = piecewise(*this);
    reply.cutAfter = bytes;
    return reply;
}

FakeReply FakeReply::text(QByteArray body, int status)
{
    return withBody(status, "text/plain; charset=utf-8", std::move(body));
}

FakeReply FakeReply::json(const nlohmann::ordered_json& value, int status)
{
    return jsonText(QByteArray::fromStdString(value.dump()), status);
}

FakeReply FakeReply::jsonText(QByteArray json, int status)
{
    return withBody(status, "application/json; charset=utf-8", std::move(json));
}

FakeReply FakeReply::empty(int status)
{
    FakeReply reply;
    reply.status = status;
    return reply;
}

FakeReply FakeReply::eventStream(StreamFraming framing, std::function<void(ReplyStream&)> onOpen)
{
    FakeReply reply = withBody(200, "text/event-stream", {});
    reply.headers.emplaceBack("Cache-Control", "no-cache");
    reply.kind = Kind::Stream;
    reply.framing = framing;
    reply.onStreamOpen = std::move(onOpen);
    return reply;
}

FakeReply FakeReply::drop()
{
    return ofKind(Kind::Drop);
}

FakeReply FakeReply::noAnswer()
{
    return ofKind(Kind::NoAnswer);
}

FakeReply FakeReply::withHeader(QByteArray name, QByteArray value) const
{
    FakeReply reply = *this;
    reply.headers.emplaceBack(std::move(name), std::move(value));
    return reply;
}

FakeReply FakeReply::delayedBy(std::chrono::milliseconds by) const
{
    FakeReply reply = *this;
    reply.delay = by;
    return reply;
}

} // namespace ts
