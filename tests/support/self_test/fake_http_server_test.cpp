/*
 * Exercises the loopback server over real sockets: what it records of a request, how it picks an
 * answer, and how it ends replies and connections. Most tests register a reply on the fixture's
 * server, send a request through its QNetworkAccessManager and compare the Answer that `finish`
 * collects, or the requests the server recorded. RawClient takes the manager's place where the
 * split into packets or the exact bytes on the wire matter. For event streams the test fetches the
 * ReplyStream from the server, then writes to it and ends it while the client is still connected.
 */
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace ts {
namespace {

using namespace std::chrono_literals;

// What one reply came to, copied out so that it outlives the QNetworkReply. The status is 0 when
// no status line arrived.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
};

// Picks out the headers the tests set themselves, in their order and spelling. Headers that the
// client adds on its own, such as Host, would otherwise get into the comparison.
QList<QByteArray> customHeaderNames(const HttpHeaders& headers)
{
    QList<QByteArray> names;
    for (const auto& [name, value] : headers) {
        if (name.startsWith("X-"))
            names.append(name);
    }
    return names;
}

class FakeHttpServerTest : public ::testing::Test {
protected:
    [[nodiscard]] QNetworkRequest request(const QString& pathAndQuery) const
    {
        return QNetworkRequest(server.url(pathAndQuery));
    }

    // Waits for `reply` to finish and reads it.
    [[nodiscard]] static Answer finish(QNetworkReply* reply)
    {
        // Takes ownership, so the reply is deleted on return and the caller must not use the
        // pointer again.
        const std::unique_ptr<QNetworkReply> owned(reply);
        // A finished reply does not emit the signal again, so waiting for it would only run into
        // the timeout. When the wait does time out, the test is marked as failed and the reply is
        // read as it stands.
        if (!reply->isFinished()) {
            EXPECT_TRUE(waitForSignal(reply, &QNetworkReply::finished)) << "no reply from the fake server";
        }
        // QIODevice warns when a closed device is read, so a closed reply counts as having an
        // empty body.
        return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->rawHeaderPairs(), reply->isOpen() ? reply->readAll() : QByteArray()};
    }

    [[nodiscard]] Answer get(const QString& pathAndQuery) { return finish(manager.get(request(pathAndQuery))); }

    // Declared before the manager, so the manager is destroyed first, while the server still
    // exists.
    FakeHttpServer server;
    QNetworkAccessManager manager;
};

TEST_F(FakeHttpServerTest, RecordsQueryAndHeadersInTheOrderSent)
{
    server.on("GET", "/api/items", FakeReply::json({{"b", 1}, {"a", 2.0}}));
    QNetworkRequest items = request("/api/items?z=1&a=hello%20world&a=%2B");
    items.setRawHeader("X-Second", "2");
    items.setRawHeader("X-First", "1");
    items.setRawHeader("Authorization", "Bearer token");

    const Answer answer = finish(manager.get(items));
    EXPECT_EQ(answer.status, 200);
    // The keys keep the order they were given in and 2.0 keeps its fraction, which lets a test
    // compare the body as plain bytes.
    EXPECT_EQ(answer.body, R"({"b":1,"a":2.0})");

    ASSERT_EQ(server.requestCount(), 1);
    const RecordedRequest recorded = server.requests().first();
    EXPECT_EQ(recorded.method, "GET");
    EXPECT_EQ(recorded.path, QStringLiteral("/api/items"));
    // Both values of `a` stay, in the order sent. %20 is decoded to a space and %2B to a plus
    // sign.
    const QueryItems query{{"z", "1"}, {"a", "hello world"}, {"a", "+"}};
    EXPECT_EQ(recorded.query, query);
    EXPECT_EQ(customHeaderNames(recorded.headers), (QList<QByteArray>{"X-Second", "X-First"}));
    // The header was sent as "Authorization"; the lookup ignores case.
    EXPECT_EQ(recorded.header("authorization"), "Bearer token");
}

TEST_F(FakeHttpServerTest, ParsesPostedFormsAndMultipartUploads)
{
    server.on("POST", "/login", FakeReply::empty(204));
    server.on("POST", "/upload", FakeReply::json({{"ok", true}}));

    QNetworkRequest login = request("/login");
    login.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    EXPECT_EQ(finish(manager.post(login, "user=ann%40example.com&pass=a+b")).status, 204);

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart title;
    title.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="title")");
    title.setBody("My notes");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="file"; filename="notes.txt")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    file.setBody("line 1\r\nline 2");
    multipart->append(title);
    multipart->append(file);
    QNetworkReply* upload = manager.post(request("/upload"), multipart);
    // The manager reads the parts while it uploads, so the multipart must live as long as the
    // reply. As a child of the reply it is deleted when `finish` deletes that.
    multipart->setParent(upload);
    EXPECT_EQ(finish(upload).body, R"({"ok":true})");

    ASSERT_EQ(server.requestCount(), 2);
    const RecordedRequest form = server.requestsTo(u"/login").first();
    EXPECT_EQ(form.formValue(u"user"), QStringLiteral("ann@example.com"));
    EXPECT_EQ(form.formValue(u"pass"), QStringLiteral("a b"));
    // A part without a filename has nullopt there, not an empty string. The line break inside the
    // file is content and survives; the one before the next boundary belongs to the framing and is
    // not part of the value.
    const QList<FormField> parts{{"title", "My notes", std::nullopt, {}},
                                 {"file", "line 1\r\nline 2", QStringLiteral("notes.txt"), "text/plain"}};
    EXPECT_EQ(server.requestsTo(u"/upload").first().formFields(), parts);
}

TEST_F(FakeHttpServerTest, AnswersFromAResponderWithItsStatusAndHeadersInOrder)
{
    // The responder builds its reply from the request, here from the decoded query value. "?"
    // would be the answer if `say` were missing.
    server.on("GET", "/echo", [](const RecordedRequest& request) {
        return FakeReply::text(request.queryValue(u"say").value_or(QStringLiteral("?")).toUtf8(), 201)
            .withHeader("X-Zeta", "z")
            .withHeader("X-Alpha", "a");
    });
    const Answer answer = get("/echo?say=hi");
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "hi");
    EXPECT_EQ(customHeaderNames(answer.headers), (QList<QByteArray>{"X-Zeta", "X-Alpha"}));
}

TEST_F(FakeHttpServerTest, ChoosesTheMostSpecificRouteAndTheLatestOfEquals)
{
    server.onPrefix("*", "/", FakeReply::text("anything"));
    server.onPrefix("GET", "/api/", FakeReply::text("api"));
    server.onPrefix("GET", "/api/courses/", FakeReply::text("courses"));
    server.on("GET", "/api/courses/7", FakeReply::text("replaced"));
    server.on("GET", "/api/courses/7", FakeReply::text("seven"));
    server.on("POST", "/api/courses/7", FakeReply::text("posted"));

    // GET /api/courses/8 fits all three prefixes and gets the longest, "courses". Course 7 has two
    // equal GET routes, of which the later one answers "seven". DELETE fits only the "*" route,
    // since the others name GET or POST.
    const struct {
        QByteArray method;
        QString path;
        QByteArray body;
    } cases[] = {
        {"GET", "/api/courses/7", "seven"},     {"POST", "/api/courses/7", "posted"},
        {"GET", "/api/courses/8", "courses"},   {"GET", "/api/profile", "api"},
        {"DELETE", "/api/profile", "anything"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finish(manager.sendCustomRequest(request(c.path), c.method)).body, c.body)
            << c.method.toStdString() << ' ' << c.path.toStdString();
}

TEST_F(FakeHttpServerTest, UnmatchedRequestGets404OrTheFallbackAndIsRecorded)
{
    server.on("GET", "/known", FakeReply::text("ok"));
    const Answer answer = get("/unknown?x=1");
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.error, QNetworkReply::ContentNotFoundError);
    // The lookup goes by path alone, so the request is found although it was sent with ?x=1.
    EXPECT_EQ(server.requestsTo(u"/unknown").size(), 1);

    server.setFallback([](const RecordedRequest&) { return FakeReply::text("fallback", 418); });
    EXPECT_EQ(get("/unknown").status, 418);
}

TEST_F(FakeHttpServerTest, KeepsTheConnectionAliveAcrossRequests)
{
    server.on("GET", "/a", FakeReply::text("a"));
    server.on("POST", "/b", FakeReply::text("b"));
    // The requests run one after another, which lets the client reuse its connection. Sent in
    // parallel, they could open several.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(get("/a").body, "a");
    QNetworkRequest post = request("/b");
    // QNetworkAccessManager warns about a post without a content type.
    post.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    EXPECT_EQ(finish(manager.post(post, "body")).body, "b");

    EXPECT_EQ(server.connectionCount(), 1);
    for (const RecordedRequest& recorded : server.requests())
        EXPECT_EQ(recorded.connection, 1);
}

TEST_F(FakeHttpServerTest, DelayedReplyComesAfterItsDelay)
{
    server.on("GET", "/slow", FakeReply::text("late").delayedBy(150ms));
    // Started before the request goes out, so the measured time covers the whole delay.
    QElapsedTimer elapsed;
    elapsed.start();
    QNetworkReply* reply = manager.get(request("/slow"));
    // Once the server has the request, an unfinished reply shows that the answer is being held
    // back, not that the request is still on its way.
    ASSERT_TRUE(waitForSignal(&server, &FakeHttpServer::requestReceived));
    EXPECT_FALSE(reply->isFinished());

    const Answer answer = finish(reply);
    // Only a lower bound, since a busy machine may take longer than the delay.
    EXPECT_GE(elapsed.elapsed(), 150);
    EXPECT_EQ(answer.body, "late");
}

TEST_F(FakeHttpServerTest, DroppedConnectionFailsTheReply)
{
    server.on("GET", "/drop", FakeReply::drop());
    EXPECT_EQ(get("/drop").error, QNetworkReply::RemoteHostClosedError);
    // The client may retry on a new connection before it gives up.
    EXPECT_GE(server.requestCount(), 1);
}

TEST_F(FakeHttpServerTest, UnansweredRequestRunsIntoTheClientTimeout)
{
    server.on("GET", "/never", FakeReply::noAnswer());
    QNetworkRequest never = request("/never");
    // The client gives up after 100 ms and reports that as a cancelled operation. Without this
    // limit the reply would stay open until `finish` stopped waiting.
    never.setTransferTimeout(100);
    EXPECT_EQ(finish(manager.get(never)).error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(FakeHttpServerTest, ThrowingResponderFailsTheTestAndAnswers500)
{
    // The return type must be spelled out: a lambda that only throws would be deduced to return
    // void.
    server.on("GET", "/boom", [](const RecordedRequest&) -> FakeReply { throw std::runtime_error("boom"); });
    Answer answer;
    // The macro swallows the expected failure and fails the test if none is reported. It sees only
    // failures raised on the current thread, so the responder has to run on it.
    EXPECT_NONFATAL_FAILURE(answer = get("/boom"), "responder threw: boom");
    EXPECT_EQ(answer.status, 500);
}

// Speaks HTTP by hand, for what QNetworkAccessManager never sends.
class RawClient final {
public:
    explicit RawClient(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        // connectToHost only starts connecting, so the constructor waits until the socket can be
        // written to.
        EXPECT_TRUE(waitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }));
        // Turns off the delay with which TCP gathers small writes, which could join two calls of
        // `send` into one segment.
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    // Each call leaves the process as its own segment, and the server gets to
    // read it before the next one is written.
    void send(QByteArrayView bytes)
    {
        m_socket.write(bytes.data(), bytes.size());
        // Hands the bytes to the system at once. The condition of the wait that follows never
        // holds, so it runs the event loop for its full 5 ms.
        m_socket.flush();
        (void)waitFor([] { return false; }, 5ms);
    }

    // Searches everything received since connecting, not just what is new. A text that an earlier
    // reply already contained is therefore found at once, so callers on a reused connection need
    // one that is new to it.
    [[nodiscard]] bool waitForReceived(QByteArrayView text)
    {
        return waitFor([&] {
            m_received += m_socket.readAll();
            return m_received.contains(text);
        });
    }

    [[nodiscard]] const QByteArray& received() const { return m_received; }

    [[nodiscard]] bool waitForClose()
    {
        // Goes on reading while it waits, so that bytes sent just before the close still end up in
        // `received`.
        return waitFor([this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        });
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

TEST_F(FakeHttpServerTest, ReadsBodiesSplitAcrossPacketsAfterContinueOrInChunks)
{
    server.on("PUT", "/upload", [](const RecordedRequest& request) { return FakeReply::text("got " + request.body); });
    RawClient client(server.port());

    client.send("PUT /upload HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 10\r\n\r\n");
    ASSERT_TRUE(client.waitForReceived("HTTP/1.1 100 Continue\r\n\r\n"));
    // The interim answer goes out on the head alone; the request counts only when its 10 body
    // bytes are there. They follow in pieces of 5, 3 and 2.
    EXPECT_EQ(server.requestCount(), 0);
    for (const char* piece : {"01234", "567", "89"})
        client.send(piece);
    EXPECT_TRUE(client.waitForReceived("got 0123456789"));

    // Same connection, now with a chunked body: 3 bytes come along with the head, the other 2 in a
    // second write together with the closing zero chunk.
    client.send("PUT /upload HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n");
    client.send("2\r\nde\r\n0\r\n\r\n");
    EXPECT_TRUE(client.waitForReceived("got abcde"));

    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().last().connection, 1);
}

TEST_F(FakeHttpServerTest, AnswersGarbageWith400AndCloses)
{
    RawClient client(server.port());
    client.send("NOT HTTP\r\n\r\n");
    EXPECT_TRUE(client.waitForReceived("HTTP/1.1 400 Bad Request\r\n"));
    EXPECT_TRUE(client.waitForClose());
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(FakeHttpServerTest, ConnectionServesAgainAfterAChunkedStreamCloses)
{
    // The callback writes and closes as soon as the stream opens. A chunked body marks its own
    // end, so the connection can carry the next request. With UntilClose framing the end of the
    // body would also be the end of the connection.
    server.on("GET", "/events", FakeReply::eventStream(StreamFraming::Chunked, [](ReplyStream& stream) {
                  stream.write("data: x\n\n");
                  stream.close();
              }));
    server.on("GET", "/after", FakeReply::text("after"));
    EXPECT_EQ(get("/events").body, "data: x\n\n");
    EXPECT_EQ(get("/after").body, "after");
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(FakeHttpServerTest, StreamClosesWhenTheClientGoesAway)
{
    server.on("GET", "/events", FakeReply::eventStream());
    QNetworkReply* reply = manager.get(request("/events"));
    ASSERT_TRUE(waitFor([this] { return !server.streams().isEmpty(); }));
    // The pointer must stay valid after the client has gone, because the test goes on to ask for
    // its state and to send to it.
    ReplyStream* stream = server.streams().first();
    EXPECT_TRUE(stream->isOpen());

    reply->abort();
    delete reply;
    EXPECT_TRUE(waitFor([stream] { return !stream->isOpen(); }));
    // Sending on a closed stream has no effect, so a test need not check the stream before it
    // sends.
    stream->sendEvent("put", "ignored");
}

TEST_F(FakeHttpServerTest, DropCutsAChunkedBodyWhereCloseEndsIt)
{
    server.on("GET", "/events", FakeReply::eventStream());
    RawClient client(server.port());

    client.send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(waitFor([this] { return server.streams().size() == 1; }));
    server.streams()[0]->write("abc");
    server.streams()[0]->close();
    // The text starts at the last header, so the chunk of 3 bytes and the zero chunk must follow
    // the head directly, with nothing in between.
    EXPECT_TRUE(client.waitForReceived("Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"));

    client.send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
    // Streams that have ended stay in the list, so the second request is at index 1.
    ASSERT_TRUE(waitFor([this] { return server.streams().size() == 2; }));
    server.streams()[1]->write("x");
    server.streams()[1]->drop();
    EXPECT_TRUE(client.waitForClose());
    // The data ends after the chunk of 1 byte. The missing zero chunk is what tells a client that
    // the body was cut off.
    EXPECT_TRUE(client.received().endsWith("\r\n\r\n1\r\nx\r\n")) << client.received().toStdString();
}

struct StreamCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    StreamFraming framing;
    bool drop;
};

class FakeHttpServerStreamTest : public FakeHttpServerTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(FakeHttpServerStreamTest, SendsEventsWhenTheTestWritesThemAndEndsAsTold)
{
    server.on("GET", "/db/users.json", FakeReply::eventStream(GetParam().framing, [](ReplyStream& stream) {
                  stream.sendEvent("put", R"({"path":"/","data":null})");
              }));
    QNetworkRequest listen = request("/db/users.json");
    listen.setRawHeader("Accept", "text/event-stream");
    QNetworkReply* reply = manager.get(listen);
    QByteArray received;
    // An event may arrive in several pieces, so they are gathered here and the waits below compare
    // the whole text.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { received += reply->readAll(); });

    ASSERT_TRUE(waitFor([&] { return received == "event: put\ndata: {\"path\":\"/\",\"data\":null}\n\n"; }))
        << received.toStdString();
    EXPECT_EQ(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("text/event-stream"));
    ASSERT_EQ(server.streams().size(), 1);
    ReplyStream* stream = server.streams().first();
    EXPECT_EQ(stream->request().path, QStringLiteral("/db/users.json"));

    // Emptied so that the next comparison sees the second event alone.
    received.clear();
    // The line break in the data makes two "data:" lines in one event.
    stream->sendEvent("patch", "{\"a\":1}\n{\"b\":2}");
    ASSERT_TRUE(waitFor([&] { return received == "event: patch\ndata: {\"a\":1}\ndata: {\"b\":2}\n\n"; }))
        << received.toStdString();
    EXPECT_FALSE(reply->isFinished());

    if (GetParam().drop)
        stream->drop();
    else
        stream->close();
    EXPECT_FALSE(stream->isOpen());
    const Answer answer = finish(reply);
    // Qt 6.4 now and then ends a reply whose chunked body was cut off without
    // an error, so only a proper end has a known outcome; the wire test above
    // shows what a drop sends.
    if (!GetParam().drop) {
        EXPECT_EQ(answer.error, QNetworkReply::NoError);
    }
}

// UntilClose has no dropped case: its body ends with the connection anyway, so there is no zero
// chunk whose absence could mark a drop.
INSTANTIATE_TEST_SUITE_P(Endings, FakeHttpServerStreamTest,
                         ::testing::Values(StreamCase{"ChunkedClosed", StreamFraming::Chunked, false},
                                           StreamCase{"ChunkedDropped", StreamFraming::Chunked, true},
                                           StreamCase{"UntilCloseClosed", StreamFraming::UntilClose, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ts
