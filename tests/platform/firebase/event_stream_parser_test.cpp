#include "platform/firebase/database/rest/event_stream_parser.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace firebase {
namespace {

// Two events, a comment, an event without data (never dispatched), CRLF and CR
// line ends and a data field split over two lines.
constexpr char kStream[] = "event: put\r\ndata: {\"path\":\"/\",\"data\":1}\r\n\r\n"
                           ": comment\n"
                           "event: ignored\n\n"
                           "event: patch\rdata: {\"a\":\rdata:2}\r\r";

std::vector<ServerSentEvent> parseInPieces(QByteArrayView bytes, qsizetype piece)
{
    EventStreamParser parser;
    std::vector<ServerSentEvent> events;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        for (ServerSentEvent& event : parser.feed(bytes.sliced(at, std::min(piece, bytes.size() - at))))
            events.push_back(std::move(event));
    }
    return events;
}

TEST(EventStreamParser, SplitsEventsWhateverPiecesTheBytesComeIn)
{
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(sizeof kStream)}) {
        SCOPED_TRACE(piece);
        const std::vector<ServerSentEvent> events = parseInPieces(kStream, piece);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].event, "put");
        EXPECT_EQ(events[0].data, "{\"path\":\"/\",\"data\":1}");
        EXPECT_EQ(events[1].event, "patch");
        EXPECT_EQ(events[1].data, "{\"a\":\n2}");
    }
}

TEST(EventStreamParser, ForgetsAPartialEventOnReset)
{
    EventStreamParser parser;
    EXPECT_TRUE(parser.feed("event: put\ndata: {\"half").empty());
    parser.reset();
    const std::vector<ServerSentEvent> events = parser.feed("event: keep-alive\ndata: null\n\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event, "keep-alive");
    EXPECT_EQ(events[0].data, "null");
}

} // namespace
} // namespace firebase
