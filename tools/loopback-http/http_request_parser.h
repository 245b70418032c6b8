#pragma once

#include "tools/loopback-http/recorded_request.h"

#include <QByteArray>

#include <optional>

namespace ts {

// Reads HTTP/1.1 requests from the bytes of one connection, however the bytes
// are split: several requests in one read, or one request over many reads.
// Bodies come with Content-Length or the chunked transfer coding.
class HttpRequestParser final {
public:
    enum class Step {
        // The buffered bytes end inside a request.
        NeedMore,
        // The request being read asked for "100 Continue" and none of its body
        // has arrived: the client waits for the interim reply before sending it.
        ContinueWanted,
        // A whole request is ready for takeRequest().
        Request,
        // The bytes are not HTTP; nothing further is read.
        Malformed,
    };

    void append(QByteArrayView bytes) { m_buffer.append(bytes); }
    // Reads on as far as the buffered bytes allow; call again until NeedMore or Malformed.
    [[nodiscard]] Step advance();
    [[nodiscard]] RecordedRequest takeRequest();

private:
    enum class Stage { Head, FixedBody, ChunkSize, ChunkData, Trailers, Failed };

    [[nodiscard]] Step readHead();
    [[nodiscard]] Step readFixedBody();
    [[nodiscard]] Step readChunkSize();
    [[nodiscard]] Step readChunkData();
    [[nodiscard]] Step readTrailers();
    [[nodiscard]] std::optional<QByteArray> takeLine();
    [[nodiscard]] Step finish();
    [[nodiscard]] Step fail();

    QByteArray m_buffer;
    Stage m_stage = Stage::Head;
    RecordedRequest m_current;
    // Bytes of the fixed body or of the current chunk.
    qsizetype m_expected = 0;
    std::optional<RecordedRequest> m_ready;
};

} // namespace ts
