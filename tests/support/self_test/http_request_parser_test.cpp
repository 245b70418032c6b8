/*
 * Tests the request parser on bytes alone, without sockets. `parse` appends the input piece by
 * piece and calls `advance` until it asks for more, collecting the requests and counting the calls
 * for a continue. The parameterized tests repeat this with several piece sizes, so the result must
 * not depend on where the input is cut.
 */
#include "tests/support/qt_printers.h"
#include "tools/loopback-http/http_request_parser.h"

#include <gtest/gtest.h>

#include <vector>

namespace ts {
namespace {

using Step = HttpRequestParser::Step;

struct Parsed {
    std::vector<RecordedRequest> requests;
    int continues = 0;
    bool malformed = false;
};

// Feeds `bytes` in pieces of `pieceSize` bytes, as TCP may deliver them.
Parsed parse(const QByteArray& bytes, qsizetype pieceSize)
{
    HttpRequestParser parser;
    Parsed parsed;
    for (qsizetype offset = 0; offset < bytes.size() && !parsed.malformed; offset += pieceSize) {
        // The last piece may be shorter: 20 bytes in pieces of 7 go in as 7, 7 and 6.
        parser.append(QByteArrayView(bytes).sliced(offset, std::min(pieceSize, bytes.size() - offset)));
        // One piece can complete several requests, so the parser is asked again until it needs
        // more input. Malformed input ends both loops, as nothing after it can be read reliably.
        for (Step step = parser.advance(); step != Step::NeedMore; step = parser.advance()) {
            if (step == Step::Malformed) {
                parsed.malformed = true;
                break;
            }
            if (step == Step::ContinueWanted)
                ++parsed.continues;
            else
                parsed.requests.push_back(parser.takeRequest());
        }
    }
    return parsed;
}

class HttpRequestParserTest : public ::testing::TestWithParam<qsizetype> {};

TEST_P(HttpRequestParserTest, ReadsRequestLineQueryAndHeadersInOrder)
{
    const Parsed parsed = parse("GET /api/v1/a%20b?b=2&a=x+y&a=%C3%A9&flag HTTP/1.1\r\n"
                                "Host: 127.0.0.1\r\n"
                                "X-Second:  two \r\n"
                                "x-first: one\r\n\r\n",
                                GetParam());
    ASSERT_EQ(parsed.requests.size(), 1u);
    const RecordedRequest& request = parsed.requests[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/v1/a%20b?b=2&a=x+y&a=%C3%A9&flag");
    // The path is decoded while `target` keeps the bytes as sent.
    EXPECT_EQ(request.path, QStringLiteral("/api/v1/a b"));
    EXPECT_EQ(request.version, "HTTP/1.1");
    const QueryItems query{{"b", "2"}, {"a", "x y"}, {"a", QStringLiteral("é")}, {"flag", ""}};
    EXPECT_EQ(request.query, query);
    // Spaces around a value are dropped, but names keep their spelling; only the lookup by name
    // ignores case.
    const HttpHeaders headers{{"Host", "127.0.0.1"}, {"X-Second", "two"}, {"x-first", "one"}};
    EXPECT_EQ(request.headers, headers);
    EXPECT_EQ(request.header("X-FIRST"), "one");
    EXPECT_TRUE(request.body.isEmpty());
}

TEST_P(HttpRequestParserTest, ReadsBodiesByLengthAndChunkedOneAfterAnother)
{
    // Chunk sizes are hexadecimal: C is 12, the 10 characters of ", chunked!" and a line break
    // that belongs to the body. The chunk extension and the trailer are read past, or the GET
    // after them would not be recognised.
    const Parsed parsed = parse("POST /form HTTP/1.1\r\nContent-Length: 11\r\n\r\nhello world"
                                "POST /chunks HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                "5;ext=1\r\nhello\r\n"
                                "C\r\n, chunked!\r\n\r\n"
                                "0\r\nX-Trailer: t\r\n\r\n"
                                "GET /after HTTP/1.1\r\n\r\n",
                                GetParam());
    ASSERT_FALSE(parsed.malformed);
    ASSERT_EQ(parsed.requests.size(), 3u);
    EXPECT_EQ(parsed.requests[0].body, "hello world");
    EXPECT_EQ(parsed.requests[1].body, "hello, chunked!\r\n");
    EXPECT_EQ(parsed.requests[2].path, QStringLiteral("/after"));
}

// Single bytes cut through all tokens and line breaks, 7 cuts at uneven places, and 1 << 20
// exceeds the inputs here, so they arrive whole.
INSTANTIATE_TEST_SUITE_P(PieceSizes, HttpRequestParserTest,
                         ::testing::Values(qsizetype(1), qsizetype(7), qsizetype(1 << 20)),
                         [](const auto& info) { return "Pieces" + std::to_string(info.param); });

TEST(HttpRequestParser, AsksForContinueOnlyWhileTheBodyIsMissing)
{
    const QByteArray head = "PUT /upload HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n";
    HttpRequestParser parser;
    parser.append(head);
    EXPECT_EQ(parser.advance(), Step::ContinueWanted);
    // The wish for a continue is reported once; repeating it would keep the loop in `parse` from
    // ending.
    EXPECT_EQ(parser.advance(), Step::NeedMore);
    parser.append("data");
    ASSERT_EQ(parser.advance(), Step::Request);
    EXPECT_EQ(parser.takeRequest().body, "data");

    // With the body already there, no client is waiting for a go-ahead, so none is asked for.
    const Parsed together = parse(head + "data", 1 << 20);
    EXPECT_EQ(together.continues, 0);
    EXPECT_EQ(together.requests.size(), 1u);
}

TEST(HttpRequestParser, RejectsWhatIsNotHttp)
{
    // The last input announces a chunk of 2 bytes but carries 3, so "c" stands where the line
    // break must be.
    const QByteArray cases[] = {
        "hello\r\n\r\n",
        "GET / HTTP/1.1\r\nno colon here\r\n\r\n",
        "GET / HTTP/1.1\r\nName : value\r\n\r\n",
        "POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(parse(bytes, 1 << 20).malformed) << bytes.toStdString();
}

} // namespace
} // namespace ts
