#include "tools/loopback-http/fake_reply.h"

#include <nlohmann/json.hpp>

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

} // namespace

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
