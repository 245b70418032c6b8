/*
 * Drives the database's REST transport against a local HTTP server and checks both the requests it
 * sends and what it makes of the answers. Calls run to completion and are then looked up in the
 * server's request log. A listener keeps an event stream open, and put and patch events change the
 * value it holds and reports. Tests of the back-off install a fake clock before the listener and
 * move it only once the retry timer is armed. The last tests go through a named app, whose sign-in
 * state decides which token goes out in the auth parameter.
 */
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/rest/rest_backend.h"
#include "platform/firebase/database/server_value.h"
#include "platform/firebase/database/value_listener.h"

#include "tests/platform/firebase/snapshot_keys.h"
#include "tests/support/fake_clock.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_database_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace firebase {
namespace {

using namespace std::chrono_literals;
using ts::keysOf;
using ts::runTask;

// Wraps a token already at hand as the asynchronous answer the backend expects. The token is taken
// by value, so the coroutine keeps its own copy.
QCoro::Task<QString> ready(QString token)
{
    co_return token;
}

// A failed stream arms its back-off timer once the client has seen the
// failure; time may move only then. The stream's idle watch is due much later
// than any back-off, so it does not count.
bool backOffArmed(const ts::FakeClock& clock)
{
    return ts::waitFor([&] { return clock.pendingTimersDueWithin(RestStream::kMaxRetry) > 0; });
}

// Picks out stream requests by their Accept header, since a plain read may ask for the same path.
// Streams that have closed since are included, so the size of the list counts connection attempts
// and not open streams.
QList<ts::RecordedRequest> streamRequests(ts::FakeDatabaseServer& server)
{
    QList<ts::RecordedRequest> streams;
    for (const ts::RecordedRequest& request : server.http().requests()) {
        if (request.header("Accept") == "text/event-stream")
            streams.append(request);
    }
    return streams;
}

// Collects the values a listener hands out.
struct ValueLog {
    // Values emitted before the log is built are missed, so build it straight after listen(). The
    // lambda keeps this, so the log must stay where it was built for as long as the listener may
    // emit.
    explicit ValueLog(const ValueListener& listener)
    {
        QObject::connect(&listener, &ValueListener::valueChanged, &listener,
                         [this](const DataSnapshot& snapshot) { values.append(snapshot.value()); });
    }
    [[nodiscard]] bool waitForCount(qsizetype count) const
    {
        // Returns once at least count values are in. A test that must rule out extra values has to
        // check the size itself.
        return ts::waitFor([this, count] { return values.size() >= count; });
    }
    QList<tk::Json> values;
};

class RestDatabaseTest : public ::testing::Test {
protected:
    [[nodiscard]] ts::RecordedRequest lastRequest() { return server.http().requests().last(); }

    // The order of these members matters. The database is built from the server's URL and its
    // token source reads the token, so both must be built before it, and both outlive it when the
    // fixture is torn down.
    ts::FakeDatabaseServer server;
    // The token source reads this when it is called, so a test can set it after the database has
    // been built.
    QString token;
    FirebaseDatabase database{server.url().toString(),
                              std::make_shared<RestBackend>(server.url(), [this](bool) { return ready(token); })};
};

// The items must equal the whole query of the request, so a stray parameter fails the case just as
// a missing one does.
struct ParameterCase {
    const char* name;
    std::function<Query(const DatabaseReference&)> build;
    ts::QueryItems items;
};

class RestQueryParametersTest : public RestDatabaseTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(RestQueryParametersTest, AreSentAsTheRestApiReadsThem)
{
    (void)runTask(GetParam().build(database.reference("helpChats/u1/chats")).get());
    EXPECT_EQ(lastRequest().path, "/helpChats/u1/chats.json");
    EXPECT_EQ(lastRequest().query, GetParam().items);
}

// Order names and bounds are sent as JSON, so texts keep their quotes: the text 1 goes out as "1"
// and true goes out bare. A bound with a key joins both by a comma, as in 1699,"postedAt". equalTo
// with a key becomes a startAt and an endAt on the same pair. A limit by itself still names the
// key order, while a plain read sends no parameters.
INSTANTIATE_TEST_SUITE_P(
    Queries, RestQueryParametersTest,
    ::testing::Values(ParameterCase{"Plain", [](auto& r) -> Query { return r; }, {}},
                      ParameterCase{"LastByChild",
                                    [](auto& r) { return r.orderByChild("postedAt").limitToLast(100); },
                                    {{"orderBy", "\"postedAt\""}, {"limitToLast", "100"}}},
                      ParameterCase{
                          "EndAtWithKey",
                          [](auto& r) { return r.orderByChild("postedAt").endAt(1699, "postedAt").limitToLast(50); },
                          {{"orderBy", "\"postedAt\""}, {"endAt", "1699,\"postedAt\""}, {"limitToLast", "50"}}},
                      ParameterCase{"KeyStart",
                                    [](auto& r) { return r.orderByKey().startAt("b c+d"); },
                                    {{"orderBy", "\"$key\""}, {"startAt", "\"b c+d\""}}},
                      ParameterCase{"ValueEqualTo",
                                    [](auto& r) { return r.orderByValue().equalTo(true); },
                                    {{"orderBy", "\"$value\""}, {"equalTo", "true"}}},
                      ParameterCase{"TextEqualTo",
                                    [](auto& r) { return r.orderByChild("pinstatus").equalTo("1"); },
                                    {{"orderBy", "\"pinstatus\""}, {"equalTo", "\"1\""}}},
                      ParameterCase{"EqualToWithKey",
                                    [](auto& r) { return r.orderByChild("a/b").equalTo(2.5, "k"); },
                                    {{"orderBy", "\"a/b\""}, {"startAt", "2.5,\"k\""}, {"endAt", "2.5,\"k\""}}},
                      ParameterCase{"LimitNamesKeyOrder",
                                    [](auto& r) { return r.limitToFirst(3); },
                                    {{"orderBy", "\"$key\""}, {"limitToFirst", "3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestDatabaseTest, OrdersTheServersUnorderedAnswer)
{
    server.setValue("scores", tk::Json::parse(R"({"a": {"s": 3}, "b": {"s": 1}, "c": {"s": 2}, "d": {"s": 9}})"));
    const DataSnapshot last = runTask(database.reference("scores").orderByChild("s").limitToLast(3).get());
    // The limit drops b with the lowest value, 1. The rest must be sorted by value 2, 3, 9 into c,
    // a, d, which neither key order nor the order of the stored JSON would give.
    EXPECT_EQ(keysOf(last), QStringList({"c", "a", "d"}));
    EXPECT_EQ(keysOf(runTask(database.reference("scores").get())), QStringList({"a", "b", "c", "d"}));
}

TEST_F(RestDatabaseTest, EncodesKeysInThePath)
{
    (void)runTask(database.reference().child("a b%/é").get());
    // The target is the path as sent. The slash still separates two keys, while the space, the
    // percent sign and the two UTF-8 bytes of é are escaped. Escaping the percent sign itself
    // keeps a key that contains one from being decoded into something else.
    EXPECT_EQ(lastRequest().target, "/a%20b%25/%C3%A9.json");
    (void)runTask(database.reference().get());
    EXPECT_EQ(lastRequest().path, "/.json");
}

TEST_F(RestDatabaseTest, WritesWithTheRestMethods)
{
    const DatabaseReference room = database.reference("room");
    runTask(room.set({{"name", "General"}}));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().json(), tk::Json({{"name", "General"}}));
    runTask(room.update({{"a/b", 1}, {"topic", nullptr}}));
    EXPECT_EQ(lastRequest().method, "PATCH");
    // The null is passed on in the body, so the deletion is left to the server.
    EXPECT_EQ(lastRequest().json(), tk::Json({{"a/b", 1}, {"topic", nullptr}}));
    const DatabaseReference message = room.push();
    runTask(message.set("hi"));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().path, "/room/" + message.key() + ".json");
    runTask(room.child("a").remove());
    EXPECT_EQ(lastRequest().method, "DELETE");
    runTask(room.child("at").set(server_value::timestamp()));
    // The timestamp goes out as a placeholder object, and the server puts in the time.
    EXPECT_EQ(lastRequest().json(), tk::Json({{".sv", "timestamp"}}));
    runTask(room.child("at").remove());
    // What is left shows each step took effect: the null in the update made no topic, the removals
    // took a and at, and the update and the push left name as it was.
    EXPECT_EQ(server.value("room"), tk::Json({{message.key().toStdString(), "hi"}, {"name", "General"}}));
}

TEST_F(RestDatabaseTest, RefusesBadPathsQueriesAndValuesWithoutSending)
{
    const DatabaseReference root = database.reference();
    // The attempts drop the returned tasks without awaiting them, so set() and update() must throw
    // from the call itself. Among the less obvious cases, key order refuses the bound 1 because
    // keys are texts, equalTo(2) clashes with a start that is already set, and an update of both a
    // and a/b would write one place twice.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"invalid-path", [&] { (void)root.child("a//b"); }},
        {"invalid-path", [&] { (void)root.child("rooms").child("r.1"); }},
        {"invalid-path", [&] { (void)root.orderByChild("$key"); }},
        {"invalid-query", [&] { (void)root.orderByKey().orderByValue(); }},
        {"invalid-query", [&] { (void)root.orderByKey().startAt(1); }},
        {"invalid-query", [&] { (void)root.startAt("a", "k"); }},
        {"invalid-query", [&] { (void)root.orderByChild("a").startAt(tk::Json::object()); }},
        {"invalid-query", [&] { (void)root.orderByChild("a").startAt(1).equalTo(2); }},
        {"invalid-query", [&] { (void)root.limitToFirst(0); }},
        {"invalid-query", [&] { (void)root.limitToLast(1).limitToFirst(1); }},
        {"invalid-value",
         [&] {
             (void)root.child("x").set({{"a.b", 1}});
         }},
        {"invalid-value",
         [&] {
             (void)root.child("x").set({{"list", {{{"$id", 1}}}}});
         }},
        {"invalid-value", [&] { (void)root.child("x").set(std::nan("")); }},
        {"invalid-value", [&] { (void)root.child("x").set(server_value::increment(std::nan(""))); }},
        {"invalid-value",
         [&] {
             (void)root.child("x").update({{"n", server_value::increment(HUGE_VAL)}});
         }},
        {"invalid-value",
         [&] {
             (void)root.child("x").set({{".sv", "now"}});
         }},
        {"invalid-value",
         [&] {
             (void)root.child("x").update({{"a", 1}, {"a/b", 2}});
         }},
        {"invalid-value", [&] { (void)root.child("x").update(5); }},
        {"invalid-path", [&] {
             (void)root.child("x").update({{"a#", 1}});
         }}};
    for (const auto& [code, attempt] : cases) {
        try {
            attempt();
            ADD_FAILURE() << "accepted, expected " << code;
        } catch (const DatabaseException& error) {
            EXPECT_EQ(error.code(), code) << error.what();
        }
    }
    // Nothing may have reached the server, not even from a call that threw later on.
    EXPECT_EQ(server.http().requestCount(), 0);
}

TEST_F(RestDatabaseTest, MapsFailuresToDatabaseErrors)
{
    server.http().on("GET", "/denied.json", ts::FakeReply::json({{"error", "Permission denied"}}, 401));
    server.http().on("GET", "/bad.json", ts::FakeReply::json({{"error", "Index not defined"}}, 400));
    server.http().on("GET", "/busy.json", ts::FakeReply::empty(503));
    // This request gets no answer at all, whereas the garbled one below gets a complete answer
    // whose body is not JSON. The two must stay apart as different codes.
    server.http().on("GET", "/gone.json", ts::FakeReply::drop());
    server.http().on("GET", "/garbled.json", ts::FakeReply::text("<html>"));
    const std::pair<const char*, const char*> cases[] = {{"denied", "permission-denied"},
                                                         {"bad", "invalid-request"},
                                                         {"busy", "server-error"},
                                                         {"gone", "network-error"},
                                                         {"garbled", "invalid-response"}};
    for (const auto& [path, code] : cases) {
        try {
            (void)runTask(database.reference(path).get());
            ADD_FAILURE() << path << " succeeded";
        } catch (const DatabaseException& error) {
            EXPECT_EQ(error.code(), code) << path;
        }
    }
}

// Answers whose transfer breaks after the head, each with its name.
std::vector<std::pair<const char*, ts::FakeReply>> cutAnswers()
{
    const ts::HttpHeaders chunked{{"Content-Type", "application/json; charset=utf-8"},
                                  {"Transfer-Encoding", "chunked"}};
    // With this header the server is expected to end the connection after the body. Without it the
    // connection may stay open, and the broken chunk size is the sole sign of trouble.
    const ts::HttpHeaders chunkedThenClosed{
        {"Content-Type", "application/json; charset=utf-8"}, {"Transfer-Encoding", "chunked"}, {"Connection", "close"}};
    // A chunk begins with its size in hexadecimal, and a chunk of size 0 ends the body. 7 is the
    // length of {"a":1, and zz is no number at all. The last two cases lack the closing chunk; the
    // final one even carries the complete text {"a":1}, so the JSON parses and just the framing
    // gives the cut away.
    return {
        // The value the cut leaves reads as a whole one.
        {"closed before the announced length",
         {.headers = {{"Content-Type", "application/json"}, {"Content-Length", "6"}, {"Connection", "close"}},
          .body = "12"}},
        // Qt reads a chunk size it cannot parse as the last chunk, without an error.
        {"unparsable chunk size", {.headers = chunked, .body = "7\r\n{\"a\":1,\r\nzz\r\n\"b\":2}\r\n0\r\n\r\n"}},
        {"unparsable first chunk size", {.headers = chunked, .body = "zz\r\n{\"a\":1}\r\n0\r\n\r\n"}},
        {"chunked body closed before its last chunk", {.headers = chunkedThenClosed, .body = "7\r\n{\"a\":1,\r\n"}},
        {"whole chunks closed before the last chunk", {.headers = chunkedThenClosed, .body = "7\r\n{\"a\":1}\r\n"}},
    };
}

// Reads and writes at "cut", answered with `reply`: each must fail as a
// network error.
void expectEveryCallCut(FirebaseDatabase& database, ts::FakeDatabaseServer& server, const char* name,
                        const ts::FakeReply& reply)
{
    server.http().on("*", "/cut.json", reply);
    // A cut answer must fail a write too, even though set() hands no value back to its caller.
    for (const bool write : {false, true}) {
        try {
            if (write)
                runTask(database.reference("cut").set(1));
            else
                (void)runTask(database.reference("cut").get());
            ADD_FAILURE() << name << (write ? ": write" : ": read") << " succeeded";
        } catch (const DatabaseException& error) {
            EXPECT_EQ(error.code(), "network-error") << name << (write ? ": write" : ": read");
        }
    }
}

TEST_F(RestDatabaseTest, AnAnswerCutOffAfterItsHeadIsANetworkError)
{
    for (const auto& [name, reply] : cutAnswers())
        expectEveryCallCut(database, server, name, reply);
}

// Each cut answer on a fresh client, and on one whose connection sat idle
// after a whole answer: the reused connection must not make it whole.
class RestDatabaseCutAnswers : public RestDatabaseTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(RestDatabaseCutAnswers, AreNetworkErrorsAloneAndAfterAnIdleConnection)
{
    const auto [index, afterIdle] = GetParam();
    // The parameter is an index into a list that is built anew on each call, so cutAnswers() must
    // return the same cases in the same order each time.
    const auto [name, reply] = cutAnswers().at(std::size_t(index));
    if (afterIdle) {
        // A complete answer comes first, so that a connection can be kept for reuse. The wait that
        // follows is for a condition that never holds; it simply lets a second go by.
        server.setValue("whole", 1);
        EXPECT_EQ(runTask(database.reference("whole").get()).value(), 1);
        (void)ts::waitFor([] { return false; }, 1000ms);
    }
    expectEveryCallCut(database, server, name, reply);
}

// Combine pairs each index with both values of the flag. The range follows the size of the list,
// so a new cut answer is picked up here by itself.
INSTANTIATE_TEST_SUITE_P(Cases, RestDatabaseCutAnswers,
                         ::testing::Combine(::testing::Range(0, int(cutAnswers().size())), ::testing::Bool()));

TEST_F(RestDatabaseTest, ConcurrentTransactionsRetryOnPreconditionFailed)
{
    const DatabaseReference count = database.reference("polls/p/option_1");
    const TransactionHandler addOne = [](const tk::Json& current) -> std::optional<tk::Json> {
        return current.is_number() ? current.get<int>() + 1 : 1;
    };
    // Both are started before either is awaited, so that both can read the missing value and try
    // to write 1. Without the condition on the write, the second would overwrite the first and the
    // count would end at 1.
    auto first = count.runTransaction(addOne);
    auto second = count.runTransaction(addOne);
    EXPECT_TRUE(runTask(std::move(first)).committed);
    EXPECT_TRUE(runTask(std::move(second)).committed);
    EXPECT_EQ(server.value("polls/p/option_1"), 2);
    qsizetype conditional = 0;
    for (const ts::RecordedRequest& request : server.http().requests()) {
        // The two sides differ exactly when a GET carries the header and any other request lacks
        // it. The reads must ask for the tag that the conditional writes send back.
        EXPECT_NE(request.method == "GET", request.header("X-Firebase-ETag").isNull());
        conditional += request.header("if-match").isNull() ? 0 : 1;
    }
    // One of the two lost the race, got 412 and tried again.
    EXPECT_EQ(conditional, 3);
}

TEST_F(RestDatabaseTest, RemovesOnDisconnectWhenTheConnectionCloses)
{
    server.setValue("LiveViewData/l1", {{"u1", true}, {"u2", true}});
    // Nothing is removed at this point; the action waits until the connection is closed.
    database.reference("LiveViewData/l1/u1").onDisconnect().remove();
    runTask(database.closeConnection());
    // The removal goes out from the client as an ordinary DELETE, and closeConnection() must not
    // finish before it is done, since the server's value is read right after.
    EXPECT_EQ(lastRequest().method, "DELETE");
    EXPECT_EQ(server.value("LiveViewData/l1"), tk::Json({{"u2", true}}));
}

TEST_F(RestDatabaseTest, StreamAppliesPutAndPatchEvents)
{
    server.setValue("rooms/r1", {{"name", "General"}});
    const std::unique_ptr<ValueListener> listener = database.reference("rooms/r1").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));
    EXPECT_EQ(log.values[0], tk::Json({{"name", "General"}}));
    EXPECT_EQ(streamRequests(server).first().path, "/rooms/r1.json");

    ts::ReplyStream* stream = server.openStreams().first();
    // The keep-alive must not be reported as a value. If it were, it would take the place of the
    // put in the log, and the check on the second value would fail.
    stream->sendEvent("keep-alive", "null");
    // Event paths are relative to the location listened to. The put creates the missing parent,
    // pinned, and leaves name alone.
    stream->sendEvent("put", R"({"path": "/pinned/m1", "data": {"text": "hi"}})");
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.values[1], tk::Json::parse(R"({"name": "General", "pinned": {"m1": {"text": "hi"}}})"));
    // A patch treats each of its keys separately: null removes m1, the path m2/text creates m2
    // around a single leaf, and m3 is set whole. The result is reported as one new value.
    stream->sendEvent("patch", R"({"path": "/pinned", "data": {"m1": null, "m2/text": "yo", "m3": {"text": "ok"}}})");
    ASSERT_TRUE(log.waitForCount(3));
    EXPECT_EQ(log.values[2],
              tk::Json::parse(R"({"name": "General", "pinned": {"m2": {"text": "yo"}, "m3": {"text": "ok"}}})"));

    // Another client's write reaches this one through the stream.
    server.setValue("rooms/r1/name", "Doubts");
    ASSERT_TRUE(log.waitForCount(4));
    EXPECT_EQ(log.values[3]["name"], "Doubts");
    // The four values came over one connection; no event made the client connect again.
    EXPECT_EQ(streamRequests(server).size(), 1);
}

TEST_F(RestDatabaseTest, APatchIsAppliedWholeOrNotAtAll)
{
    ts::FakeClock clock;
    server.setValue("rooms/r1", {{"name", "General"}, {"pinned", {{"m1", "a"}}}});
    const std::unique_ptr<ValueListener> listener = database.reference("rooms/r1").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));

    // The next connection brings only news on top of what the client holds.
    server.http().on("GET", "/rooms/r1.json",
                     ts::FakeReply::eventStream(ts::StreamFraming::Chunked, [](ts::ReplyStream& stream) {
                         stream.sendEvent("put", R"({"path": "/name", "data": "Doubts"})");
                     }));
    // A patch one of whose keys cannot be read ends the connection unapplied.
    server.openStreams().first()->sendEvent("patch", R"({"path": "/pinned", "data": {"m2": "b", "bad#key": "c"}})");
    ASSERT_TRUE(backOffArmed(clock));
    clock.advance(RestStream::kFirstRetry);
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.values[1], tk::Json::parse(R"({"name": "Doubts", "pinned": {"m1": "a"}})"));
    // Two values in total means the refused patch raised no signal of its own.
    EXPECT_EQ(log.values.size(), 2);
}

TEST_F(RestDatabaseTest, CredentialsFollowA307OnlyInsideTheDatabasesDomain)
{
    token = "token-1";
    // Another host of the database's domain: for a loopback root, the same
    // address on another port.
    ts::FakeDatabaseServer inside;
    // This server insists on the token, so an answer from it proves that the credentials came
    // along.
    inside.requireAuth(token);
    inside.setValue("rooms/r1", "moved");
    // The address is also a loopback one, but differs from that of the database, so it counts as
    // outside its domain.
    ts::FakeHttpServer outside(0, QHostAddress("127.0.0.2"));
    outside.on("GET", "/rooms/r2.json", ts::FakeReply::eventStream());
    const auto movedTo = [](const QUrl& url) {
        // The new location names ns but no auth, so a token that arrives there was added by the
        // client and not copied from the redirect.
        return ts::FakeReply::empty(307).withHeader("Location", url.toEncoded());
    };
    server.http().on("*", "/rooms/r1.json", movedTo(inside.http().url("/rooms/r1.json?ns=lindmar")));
    server.http().on("GET", "/rooms/r2.json", movedTo(outside.url("/rooms/r2.json?ns=lindmar")));

    const std::unique_ptr<ValueListener> listener = database.reference("rooms/r1").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));
    EXPECT_EQ(log.values[0], "moved");
    // The redirected stream must stay live, and not just deliver its first value.
    inside.setValue("rooms/r1", "still listening");
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.values[1], "still listening");
    // Calls keep them too, and a 307 keeps a write's method and body.
    runTask(database.reference("rooms/r1").set("written"));
    EXPECT_EQ(inside.value("rooms/r1"), "written");
    EXPECT_EQ(runTask(database.reference("rooms/r1").get()).value(), "written");

    const std::unique_ptr<ValueListener> elsewhere = database.reference("rooms/r2").listen();
    ASSERT_TRUE(ts::waitFor([&outside] { return outside.requestCount() >= 1; }));
    EXPECT_FALSE(outside.requests().first().queryValue(u"auth"));
    // The redirect itself was followed as given; the token alone was held back.
    EXPECT_EQ(outside.requests().first().queryValue(u"ns"), "lindmar");
}

TEST_F(RestDatabaseTest, DestroyingTheListenerClosesItsStream)
{
    std::unique_ptr<ValueListener> listener = database.reference("chat_switcher/l1").listen();
    ASSERT_TRUE(ts::waitFor([&] { return server.openStreams().size() == 1; }));
    // The client drops the connection here, but the server notices it a little later, so the check
    // below has to wait.
    listener.reset();
    EXPECT_TRUE(ts::waitFor([&] { return server.openStreams().isEmpty(); }));
}

TEST_F(RestDatabaseTest, StreamedQueryIsOrderedAndWindowed)
{
    server.setValue("live", tk::Json::parse(R"({"a": {"at": 3}, "b": {"at": 1}, "c": {"at": 2}})"));
    const std::unique_ptr<ValueListener> listener =
        database.reference("live").orderByChild("at").limitToLast(2).listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));
    // The window keeps the two highest values, 2 and 3. When d arrives with 4, c falls out
    // although nothing about c has changed.
    EXPECT_EQ(keysOf(*listener->current()), QStringList({"c", "a"}));
    server.setValue("live/d", {{"at", 4}});
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(keysOf(*listener->current()), QStringList({"a", "d"}));
}

TEST_F(RestDatabaseTest, FirstValueComesFromAnOpenStream)
{
    server.setValue("switch", "1");
    const std::unique_ptr<ValueListener> listener = database.reference("switch").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));
    // once() can be answered from the value an open stream already holds, so no request is added.
    // The location without a listener costs one request.
    const qsizetype before = server.http().requestCount();
    EXPECT_EQ(runTask(database.reference("switch").once()).value(), "1");
    EXPECT_EQ(server.http().requestCount(), before);
    EXPECT_EQ(runTask(database.reference("other").once()).exists(), false);
    EXPECT_EQ(server.http().requestCount(), before + 1);
}

TEST_F(RestDatabaseTest, ReconnectsOnTheClockAfterTheServerDropsTheStream)
{
    // The clock is installed before the listener, so that the stream's timers run on it and move
    // only when the test says so.
    ts::FakeClock clock;
    server.setValue("userLogins/u1", "");
    const std::unique_ptr<ValueListener> listener = database.reference("userLogins/u1").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));

    server.dropStreams();
    // This write happens while no stream is open, so it can reach the listener only through the
    // value sent after the reconnect.
    server.setValue("userLogins/u1", "other-device");
    ASSERT_TRUE(backOffArmed(clock));
    // Time has not moved since the drop, so there must have been no second attempt yet.
    EXPECT_EQ(streamRequests(server).size(), 1);
    clock.advance(RestStream::kFirstRetry);
    ASSERT_TRUE(log.waitForCount(2));
    EXPECT_EQ(log.values[1], "other-device");
}

TEST_F(RestDatabaseTest, BacksOffLongerWhileReconnectsFail)
{
    ts::FakeClock clock;
    const std::unique_ptr<ValueListener> listener = database.reference("s").listen();
    ValueLog log(*listener);
    ASSERT_TRUE(log.waitForCount(1));
    // The failing answer is put in place before the drop, so that no reconnect can succeed and
    // start the delays over.
    server.http().on("GET", "/s.json", ts::FakeReply::empty(503));
    server.dropStreams();
    // Counting requests would not do: the HTTP stack may resend a request on a
    // fresh connection by itself. The armed back-off is what the stream decides.
    for (const std::chrono::milliseconds backOff : {1000ms, 2000ms, 4000ms}) {
        // Together the two checks fix the delay exactly. For 2000 ms, one timer is due within 2000
        // and none within 1999. Moving the clock by the full delay then fires it, and the next
        // failure arms one twice as long.
        ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(backOff) == 1; })) << backOff.count();
        EXPECT_EQ(clock.pendingTimersDueWithin(backOff - 1ms), 0) << backOff.count();
        clock.advance(backOff);
    }
}

TEST_F(RestDatabaseTest, ListenerFailsWhenTheServerCancelsTheStream)
{
    const std::unique_ptr<ValueListener> listener = database.reference("private").listen();
    std::optional<QString> code;
    QObject::connect(listener.get(), &ValueListener::failed, listener.get(),
                     [&code](const DatabaseException& error) { code = error.code(); });
    // There has to be an open stream before the server can cancel one.
    ASSERT_TRUE(ts::waitFor([&] { return !server.openStreams().isEmpty(); }));
    server.cancelStreams();
    ASSERT_TRUE(ts::waitFor([&] { return code.has_value(); }));
    // A cancelled stream surfaces as failed with a code, whereas a dropped one leads to a retry.
    EXPECT_EQ(*code, "permission-denied");
}

TEST_F(RestDatabaseTest, RefusesAnInsecureDatabaseUrl)
{
    // The check runs in the constructor, before any request. A loopback address does not excuse a
    // scheme other than HTTP, and the name localhost is not enough to allow plain http.
    for (const char* url : {"http://db.example.com/", "ftp://127.0.0.1/", "http://localhost:9000/"})
        EXPECT_THROW(RestBackend(QUrl(url), [](bool) { return ready({}); }), FirebaseException) << url;
    EXPECT_NO_THROW(RestBackend(QUrl("https://db.example.com/"), [](bool) { return ready({}); }));
}

// The database of a named app, with Authentication on a fake token server.
class SignedInDatabaseTest : public ::testing::Test {
protected:
    // Both authentication roots point at the same fake server, so sign-ins and token refreshes end
    // up in one request log. The custom token has to be registered there before a test can sign in
    // with it.
    SignedInDatabaseTest()
    {
        authServer.acceptCustomToken("custom-1", "user-1");
        FirebaseOptions options;
        options.apiKey = "test-api-key";
        options.databaseUrl = server.url().toString();
        options.identityToolkitRoot = authServer.root();
        options.secureTokenRoot = authServer.root();
        app = &FirebaseApp::initializeApp("signed-in-database-test", options);
    }
    // The app is registered under a fixed name, so it must be deleted before the next test can
    // create it again. This runs before the members are destroyed, so both servers are still there
    // while the app shuts down.
    ~SignedInDatabaseTest() override { FirebaseApp::deleteApp("signed-in-database-test"); }

    [[nodiscard]] QList<ts::RecordedRequest> refreshes() { return authServer.http().requestsTo(u"/v1/token"); }

    ts::FakeDatabaseServer server;
    ts::FakeAuthServer authServer{"test-api-key"};
    // Refers to an app held in the registry and does not own it; the destructor deletes the app by
    // name.
    FirebaseApp* app = nullptr;
};

TEST_F(SignedInDatabaseTest, SendsTheSignedInUsersTokenAndRefreshesItOnceWhenRefused)
{
    FirebaseDatabase& database = app->database();
    (void)runTask(database.reference("x").get());
    // Before the sign-in the parameter is left out altogether.
    EXPECT_FALSE(server.http().requests().last().queryValue(u"auth"));

    (void)runTask(app->auth().signInWithCustomToken("custom-1"));
    (void)runTask(database.reference("x").get());
    EXPECT_EQ(server.http().requests().last().queryValue(u"auth"), authServer.lastIdToken());

    // The server takes only the next token: the first try is refused, the
    // second goes with a refreshed token.
    const QString next = ts::FakeAuthServer::idTokenFor("user-1", 2);
    server.requireAuth(next);
    const qsizetype before = server.http().requestCount();
    (void)runTask(database.reference("x").get());
    // One call made two requests: the refused one and the retry. The caller saw no error, and the
    // count also rules out a third attempt.
    EXPECT_EQ(server.http().requestCount(), before + 2);
    EXPECT_EQ(server.http().requests().last().queryValue(u"auth"), next);
    EXPECT_EQ(refreshes().size(), 1);
}

TEST_F(SignedInDatabaseTest, StreamsFollowSignInAndRevokedTokens)
{
    const std::unique_ptr<ValueListener> listener = app->database().reference("ytData/user-1").listen();
    // The stream has to be open before the sign-in. Otherwise its first request might already
    // carry the token, and the switch would not be tested.
    ASSERT_TRUE(ts::waitFor([&] { return streamRequests(server).size() == 1; }));
    EXPECT_FALSE(streamRequests(server).last().queryValue(u"auth"));

    (void)runTask(app->auth().signInWithCustomToken("custom-1"));
    // A change of user makes the client open the stream again by itself, this time with the new
    // token.
    ASSERT_TRUE(ts::waitFor([&] { return streamRequests(server).size() == 2; }));
    EXPECT_EQ(streamRequests(server).last().queryValue(u"auth"), authServer.lastIdToken());

    // No fake clock is used in this test, so any wait before the third connection passes in real
    // time and has to fit within the limit of waitFor.
    server.revokeAuth();
    ASSERT_TRUE(ts::waitFor([&] { return streamRequests(server).size() == 3; }));
    EXPECT_EQ(refreshes().size(), 1);
    // The second token for the user shows that the refreshed one was used and not the revoked one.
    EXPECT_EQ(streamRequests(server).last().queryValue(u"auth"), ts::FakeAuthServer::idTokenFor("user-1", 2));
}

TEST_F(SignedInDatabaseTest, ARevokedTokenReconnectsAfterTheBackOff)
{
    ts::FakeClock clock;
    (void)runTask(app->auth().signInWithCustomToken("custom-1"));
    // The user is signed in before the listener starts, so the first connection is already made
    // with a token and no reopening mixes into the counts below.
    const std::unique_ptr<ValueListener> listener = app->database().reference("ytData/user-1").listen();
    ASSERT_TRUE(ts::waitFor([&] { return server.openStreams().size() == 1; }));

    server.revokeAuth();
    ASSERT_TRUE(backOffArmed(clock));
    // Even though the refusal can be cured by a new token, the stream must not connect again
    // before the back-off has run out.
    EXPECT_EQ(streamRequests(server).size(), 1);
    clock.advance(RestStream::kFirstRetry);
    ASSERT_TRUE(ts::waitFor([&] { return streamRequests(server).size() == 2; }));
    EXPECT_EQ(streamRequests(server).last().queryValue(u"auth"), ts::FakeAuthServer::idTokenFor("user-1", 2));
}

} // namespace
} // namespace firebase
