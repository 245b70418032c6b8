#pragma once

#include "tools/loopback-http/http_headers.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <optional>

namespace ts {

class ReplyStream;

// How a streamed body is delimited on the wire.
enum class StreamFraming {
    // Chunked transfer coding: closing the stream ends the body and the
    // connection stays open for further requests.
    Chunked,
    // No length at all: closing the stream closes the connection.
    UntilClose,
};

// What the fake server does with a request: a canned answer, a stream the test
// writes to later, or a transport failure.
struct FakeReply {
    enum class Kind {
        Complete,
        Stream,
        // Closes the connection without a byte of answer.
        Drop,
        // Keeps the connection open and never answers, for client timeouts.
        NoAnswer,
    };

    int status = 200;
    // Sent in this order. Content-Length, Transfer-Encoding and Connection are
    // added as the framing needs unless already present.
    HttpHeaders headers;
    QByteArray body;
    Kind kind = Kind::Complete;
    StreamFraming framing = StreamFraming::Chunked;
    // Called once the stream's head is sent.
    std::function<void(ReplyStream&)> onStreamOpen;
    // Real time, not the fake clock's: the server stands for the network, which
    // a test's clock does not stop. Later requests on the same connection wait
    // behind a delayed reply, as HTTP/1.1 orders replies.
    std::chrono::milliseconds delay{0};
    // Replaces the status line's standard reason phrase; empty sends none, as
    // HTTP/2 never does.
    std::optional<QByteArray> reasonPhrase;

    [[nodiscard]] static FakeReply text(QByteArray body, int status = 200);
    [[nodiscard]] static FakeReply json(const nlohmann::ordered_json& value, int status = 200);
    // For JSON kept as text, such as a fixture file's contents.
    [[nodiscard]] static FakeReply jsonText(QByteArray json, int status = 200);
    [[nodiscard]] static FakeReply empty(int status);
    // A server-sent event stream (text/event-stream).
    [[nodiscard]] static FakeReply eventStream(StreamFraming framing = StreamFraming::Chunked,
                                               std::function<void(ReplyStream&)> onOpen = {});
    [[nodiscard]] static FakeReply drop();
    [[nodiscard]] static FakeReply noAnswer();

    [[nodiscard]] FakeReply withHeader(QByteArray name, QByteArray value) const;
    [[nodiscard]] FakeReply delayedBy(std::chrono::milliseconds by) const;
};

} // namespace ts
