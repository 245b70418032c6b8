/*
 * Checks the SNTP client against a fake server on loopback, along with the parsing of server
 * addresses and the conversion of timestamps. Each client test scripts the server's offset or its
 * kind of answer, runs one query through offsetFrom or directly, and then looks at the measured
 * offset or the number of requests the server counted. A failed query gives no value.
 */
#include "platform/os/sntp_client.h"

#include "platform/os/sntp_packet.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_sntp_server.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = ts::FakeSntpServer::Answer;

// Loopback answers come within milliseconds; a short timeout keeps the
// tests of silence quick.
constexpr std::chrono::milliseconds kSntpTestTimeout = 300ms;

// The parsed address is dereferenced unchecked, so the server's address() must be one that
// SntpServer::parse accepts.
std::optional<std::chrono::milliseconds> offsetFrom(const ts::FakeSntpServer& server)
{
    return ts::runTask(os::SntpClient::networkOffset(*os::SntpServer::parse(server.address()), kSntpTestTimeout));
}

TEST(SntpClient, GivesTheServersOffsetWithItsSign)
{
    ts::FakeSntpServer server;
    for (const std::chrono::milliseconds offset : {90min, -90min, 0min}) {
        server.setOffset(offset);
        const auto measured = offsetFrom(server);
        ASSERT_TRUE(measured.has_value());
        // The measurement includes the time the exchange takes, hence the margin: for 90 minutes,
        // 5400000 ms, anything within 50 ms passes.
        EXPECT_NEAR(double(measured->count()), double(offset.count()), 50) << offset.count();
    }
}

TEST(SntpClient, AsksOnceMoreAfterASilenceAndGivesUpAfterTwo)
{
    ts::FakeSntpServer server;
    server.setOffset(5s);
    // Only the next request goes unanswered, so the second attempt gets the offset.
    server.answerNext(Answer::Silence);
    EXPECT_TRUE(offsetFrom(server).has_value());
    EXPECT_EQ(server.requests(), 2);

    server.answerAlways(Answer::Silence);
    EXPECT_FALSE(offsetFrom(server).has_value());
    // The server's count runs on across queries: two from the first and two more from this one.
    EXPECT_EQ(server.requests(), 4);
}

TEST(SntpClient, RefusedGarbledOrForeignRepliesFailTheQuery)
{
    for (const Answer answer : {Answer::Refusal, Answer::Garbled, Answer::WrongMode, Answer::Stranger}) {
        // A new server for each kind of answer starts the count at zero.
        ts::FakeSntpServer server;
        server.answerAlways(answer);
        EXPECT_FALSE(offsetFrom(server).has_value()) << int(answer);
        // An unusable reply uses up an attempt just as silence does, and the query goes on to the
        // next one.
        EXPECT_EQ(server.requests(), os::SntpClient::kAttempts) << int(answer);
    }
}

TEST(SntpClient, NoServerListeningFailsTheQuery)
{
    // The port number outlives the server, which exists only inside the block, so the query goes
    // to a port that was just given up.
    quint16 port = 0;
    {
        const ts::FakeSntpServer gone;
        port = gone.port();
    }
    const auto offset = ts::runTask(
        os::SntpClient::networkOffset({.host = QStringLiteral("127.0.0.1"), .port = port}, kSntpTestTimeout));
    EXPECT_FALSE(offset.has_value());
}

TEST(SntpServer, ReadsHostAndPort)
{
    struct Case {
        const char* text;
        std::optional<std::pair<const char*, quint16>> server;
    };
    // Port 123 is filled in when none is given. A bare ::1 is read as a whole address, so an IPv6
    // address needs brackets to carry a port. A port that is empty, zero or above 65535 makes the
    // text invalid; it does not fall back to 123.
    const Case cases[] = {
        {"pool.ntp.org", std::pair("pool.ntp.org", 123)},
        {" 127.0.0.1:4123 ", std::pair("127.0.0.1", 4123)},
        {"[::1]:9", std::pair("::1", 9)},
        {"::1", std::pair("::1", 123)},
        {"", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:70000", std::nullopt},
        {"[::1", std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<os::SntpServer> server = os::SntpServer::parse(QString::fromUtf8(test.text));
        // Stopping on a mismatch makes it valid to dereference test.server below.
        ASSERT_EQ(server.has_value(), test.server.has_value()) << test.text;
        if (server) {
            EXPECT_EQ(server->host, QString::fromUtf8(test.server->first)) << test.text;
            EXPECT_EQ(server->port, test.server->second) << test.text;
        }
    }
}

TEST(SntpPacket, TimestampsKeepMilliseconds)
{
    // The fraction of an NTP timestamp is unsigned, so -1500 ms has to be held as -2 s plus 500
    // ms; rounding towards zero would lose this.
    for (const qint64 ms : {qint64(0), qint64(1710322200123), qint64(-1500)})
        EXPECT_EQ(os::sntp::msecsOf(os::sntp::timestampOf(ms)), ms);
}

} // namespace
