#include "tools/loopback-http/http_request_parser.h"

#include <QUrl>

namespace ts {
namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr QByteArrayView kHeadEnd = "\r\n\r\n";

QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(kLineEnd); end >= 0; end = text.indexOf(kLineEnd, start)) {
        lines.append(text.sliced(start, end - start));
        start = end + kLineEnd.size();
    }
    lines.append(text.sliced(start));
    return lines;
}

bool parseRequestLine(QByteArrayView line, RecordedRequest& request)
{
    const QList<QByteArray> parts = line.toByteArray().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') || !parts[2].startsWith("HTTP/"))
        return false;
    request.method = parts[0];
    request.target = parts[1];
    request.version = parts[2];
    const qsizetype question = request.target.indexOf('?');
    const QByteArray path = question < 0 ? request.target : request.target.first(question);
    request.path = QUrl::fromPercentEncoding(path);
    if (question >= 0)
        request.query = decodeUrlEncoded(request.target.sliced(question + 1));
    return true;
}

bool parseHeaderLine(QByteArrayView line, HttpHeaders& headers)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArrayView name = line.first(colon);
    if (name.trimmed().size() != name.size())
        return false;
    headers.emplaceBack(name.toByteArray(), line.sliced(colon + 1).trimmed().toByteArray());
    return true;
}

std::optional<qsizetype> parseSize(QByteArrayView text, int base)
{
    bool ok = false;
    const qlonglong size = text.trimmed().toLongLong(&ok, base);
    if (!ok || size < 0)
        return std::nullopt;
    return static_cast<qsizetype>(size);
}

} // namespace

HttpRequestParser::Step HttpRequestParser::advance()
{
    switch (m_stage) {
    case Stage::Head:
        return readHead();
    case Stage::FixedBody:
        return readFixedBody();
    case Stage::ChunkSize:
        return readChunkSize();
    case Stage::ChunkData:
        return readChunkData();
    case Stage::Trailers:
        return readTrailers();
    case Stage::Failed:
        break;
    }
    return Step::Malformed;
}

RecordedRequest HttpRequestParser::takeRequest()
{
    RecordedRequest request = std::move(m_ready).value();
    m_ready.reset();
    return request;
}

HttpRequestParser::Step HttpRequestParser::readHead()
{
    const qsizetype end = m_buffer.indexOf(kHeadEnd);
    if (end < 0)
        return Step::NeedMore;
    const QByteArray head = m_buffer.first(end);
    m_buffer.remove(0, end + kHeadEnd.size());

    const QList<QByteArrayView> lines = splitLines(head);
    if (!parseRequestLine(lines.first(), m_current))
        return fail();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!parseHeaderLine(lines[i], m_current.headers))
            return fail();
    }

    const bool chunked = headerHasToken(m_current.headers, "Transfer-Encoding", "chunked");
    qsizetype length = 0;
    if (!chunked && hasHeader(m_current.headers, "Content-Length")) {
        const auto parsed = parseSize(m_current.header("Content-Length"), 10);
        if (!parsed)
            return fail();
        length = *parsed;
    }
    if (!chunked && length == 0)
        return finish();

    m_stage = chunked ? Stage::ChunkSize : Stage::FixedBody;
    m_expected = length;
    if (m_buffer.isEmpty() && headerHasToken(m_current.headers, "Expect", "100-continue"))
        return Step::ContinueWanted;
    return advance();
}

HttpRequestParser::Step HttpRequestParser::readFixedBody()
{
    if (m_buffer.size() < m_expected)
        return Step::NeedMore;
    m_current.body = m_buffer.first(m_expected);
    m_buffer.remove(0, m_expected);
    return finish();
}

HttpRequestParser::Step HttpRequestParser::readChunkSize()
{
    const std::optional<QByteArray> line = takeLine();
    if (!line)
        return Step::NeedMore;
    // Chunk extensions after ';' carry nothing a test needs.
    const qsizetype semicolon = line->indexOf(';');
    const auto size = parseSize(semicolon < 0 ? QByteArrayView(*line) : line->first(semicolon), 16);
    if (!size)
        return fail();
    m_expected = *size;
    m_stage = m_expected == 0 ? Stage::Trailers : Stage::ChunkData;
    return advance();
}

HttpRequestParser::Step HttpRequestParser::readChunkData()
{
    if (m_buffer.size() < m_expected + kLineEnd.size())
        return Step::NeedMore;
    if (m_buffer.sliced(m_expected, kLineEnd.size()) != kLineEnd)
        return fail();
    m_current.body.append(m_buffer.first(m_expected));
    m_buffer.remove(0, m_expected + kLineEnd.size());
    m_stage = Stage::ChunkSize;
    return advance();
}

HttpRequestParser::Step HttpRequestParser::readTrailers()
{
    // Trailer fields end with an empty line; their content is not kept.
    for (;;) {
        const std::optional<QByteArray> line = takeLine();
        if (!line)
            return Step::NeedMore;
        if (line->isEmpty())
            return finish();
    }
}

std::optional<QByteArray> HttpRequestParser::takeLine()
{
    const qsizetype end = m_buffer.indexOf(kLineEnd);
    if (end < 0)
        return std::nullopt;
    QByteArray line = m_buffer.first(end);
    m_buffer.remove(0, end + kLineEnd.size());
    return line;
}

HttpRequestParser::Step HttpRequestParser::finish()
{
    m_ready = std::exchange(m_current, {});
    m_stage = Stage::Head;
    return Step::Request;
}

HttpRequestParser::Step HttpRequestParser::fail()
{
    m_stage = Stage::Failed;
    m_buffer.clear();
    return Step::Malformed;
}

} // namespace ts
