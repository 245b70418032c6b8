/*
 * Exercises the in-memory database through references, queries, transactions, listeners and
 * disconnect actions. Most steps run their task to completion before the next one, so what a test
 * reads reflects what it has just written; the concurrency tests instead start two tasks before
 * waiting for either. Queries are checked by the order of the keys they return, which rests on one
 * ranking of kinds: null, false, true, numbers, texts, objects, with ties settled by key. Listener
 * tests collect signals and wait until the expected number has arrived.
 */
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/server_value.h"
#include "platform/firebase/database/value_listener.h"

#include "tests/platform/firebase/snapshot_keys.h"
#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace firebase {
namespace {

using ts::keysOf;
using ts::runTask;

// GoogleTest builds a new fixture object for each test, so each one starts on its own database and
// nothing written by one test is seen by another.
class InMemoryDatabaseTest : public ::testing::Test {
protected:
    // Runs the write to its end, so a read on the next line sees the new value. A test that needs
    // overlapping writes must start the tasks itself.
    void write(const QString& path, const tk::Json& value) { runTask(database->reference(path).set(value)); }
    [[nodiscard]] tk::Json read(const QString& path) { return runTask(database->reference(path).get()).value(); }

    std::unique_ptr<FirebaseDatabase> database = FirebaseDatabase::inMemory();
};

// Every kind a child may sort by, under "items": d and j have no "v" (null).
const tk::Json kMixedKinds = tk::Json::parse(R"({
    "a": {"v": "b"}, "b": {"v": 2}, "c": {"v": true}, "d": {"x": 1}, "e": {"v": false}, "f": {"v": {"w": 1}},
    "g": {"v": "1"}, "h": {"v": 1}, "i": {"v": 1.5}, "j": {"x": 0}, "k": {"v": "a"}})");

TEST_F(InMemoryDatabaseTest, OrdersMixedKindsNullFalseTrueNumbersTextsObjectsWithTiesByKey)
{
    write("items", kMixedKinds);
    const DataSnapshot ordered = runTask(database->reference("items").orderByChild("v").get());
    // d and j tie on null, so their keys decide. Then come false (e) and true (c), the numbers 1,
    // 1.5 and 2 (h, i, b), the texts "1", "a" and "b" (g, k, a), and last the object (f). The text
    // "1" is not mixed in with the number 1.
    EXPECT_EQ(keysOf(ordered), QStringList({"d", "j", "e", "c", "h", "i", "b", "g", "k", "a", "f"}));
}

TEST_F(InMemoryDatabaseTest, OrdersIntegerKeysNumericallyBeforeTextKeys)
{
    write("keys", {{"b", 1}, {"10", 1}, {"2", 1}, {"-1", 1}, {"a", 1}, {"01", 1}, {"1", 1}, {"2147483648", 1}});
    // Sorting as plain text would put 10 before 2. The keys 1 and 01 have the same numeric value,
    // and the shorter one goes first. 2147483648 is one more than a signed 32-bit integer can hold
    // and must still come after 10 and before the letters.
    const QStringList expected{"-1", "1", "01", "2", "10", "2147483648", "a", "b"};
    EXPECT_EQ(keysOf(runTask(database->reference("keys").get())), expected);
    EXPECT_EQ(keysOf(runTask(database->reference("keys").orderByKey().get())), expected);
}

TEST_F(InMemoryDatabaseTest, OrdersByValueAcrossKinds)
{
    write("values", {{"t", "x"}, {"n", 5}, {"f", false}, {"m", -3.5}, {"o", {{"k", 1}}}});
    // Integers and fractions share one scale, so -3.5 comes before 5, and both come after false.
    EXPECT_EQ(keysOf(runTask(database->reference("values").orderByValue().get())),
              QStringList({"f", "m", "n", "t", "o"}));
}

// One query and its expected answer: build makes the query from the reference it is given, and
// keys lists the children that must come back, in order. The name becomes part of the test's name,
// so it must be unique in the suite and hold only letters, digits and underscores.
struct QueryCase {
    const char* name;
    std::function<Query(const DatabaseReference&)> build;
    QStringList keys;
};

class InMemoryQueryTest : public InMemoryDatabaseTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(InMemoryQueryTest, SelectsAndOrdersChildren)
{
    // p2 and p3 tie on 20, so that bounds with a key give a different answer from bounds without
    // one. The text at p5 sorts after the numbers and so falls into any range that has no upper
    // bound.
    write("scores", tk::Json::parse(R"({"p1": {"score": 10}, "p2": {"score": 20}, "p3": {"score": 20},
                                        "p4": {"score": 30}, "p5": {"score": "x"}})"));
    const DataSnapshot result = runTask(GetParam().build(database->reference("scores")).get());
    EXPECT_EQ(keysOf(result), GetParam().keys);
    // A query that selects no child gives a snapshot that does not exist, rather than an empty
    // object that does.
    EXPECT_EQ(result.exists(), !GetParam().keys.isEmpty());
}

Query byScore(const DatabaseReference& ref)
{
    return ref.orderByChild("score");
}

// A bound without a key takes in all ties: endAt(20) keeps both p2 and p3. With a key the bound is
// the pair, so startAt(20, "p3") leaves out p2 although its score is also 20. Limits apply after
// the bounds: equalTo(20) leaves p2 and p3, and limitToFirst(1) then takes p2. The text "20"
// matches nothing, because kinds are not converted.
INSTANTIATE_TEST_SUITE_P(
    Queries, InMemoryQueryTest,
    ::testing::Values(
        QueryCase{"LastTwoByChild", [](auto& r) { return byScore(r).limitToLast(2); }, {"p4", "p5"}},
        QueryCase{"FirstTwoByChild", [](auto& r) { return byScore(r).limitToFirst(2); }, {"p1", "p2"}},
        QueryCase{"StartAtValue", [](auto& r) { return byScore(r).startAt(20); }, {"p2", "p3", "p4", "p5"}},
        QueryCase{"StartAtValueAndKey", [](auto& r) { return byScore(r).startAt(20, "p3"); }, {"p3", "p4", "p5"}},
        QueryCase{"EndAtValue", [](auto& r) { return byScore(r).endAt(20); }, {"p1", "p2", "p3"}},
        QueryCase{"EndAtValueAndKey", [](auto& r) { return byScore(r).endAt(20, "p2"); }, {"p1", "p2"}},
        QueryCase{"Range", [](auto& r) { return byScore(r).startAt(15).endAt(25); }, {"p2", "p3"}},
        QueryCase{"EqualTo", [](auto& r) { return byScore(r).equalTo(20); }, {"p2", "p3"}},
        QueryCase{"EqualToThenLimit", [](auto& r) { return byScore(r).equalTo(20).limitToFirst(1); }, {"p2"}},
        QueryCase{"TextIsNotNumber", [](auto& r) { return byScore(r).equalTo("20"); }, {}},
        QueryCase{"TextsAfterNumbers", [](auto& r) { return byScore(r).startAt("a"); }, {"p5"}},
        QueryCase{"KeyRange", [](auto& r) { return r.orderByKey().startAt("p2").limitToFirst(2); }, {"p2", "p3"}},
        QueryCase{"DefaultOrderIsByKey", [](auto& r) { return r.limitToLast(2); }, {"p4", "p5"}},
        QueryCase{"NothingSelected", [](auto& r) { return byScore(r).startAt(31).endAt(32); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both members are JSON text: the value as it is written, and the form in which it must be read
// back.
struct ArrayCase {
    const char* stored;
    const char* read;
};

class ArrayRenderingTest : public InMemoryDatabaseTest, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(ArrayRenderingTest, ReadsDenseIntegerKeysAsLists)
{
    write("node", tk::Json::parse(GetParam().stored));
    EXPECT_EQ(read("node"), tk::Json::parse(GetParam().read));
}

// Keys 0 and 2 fill two of the three places from 0 to 2 and read as a list with null in the gap,
// while a lone key 1 fills one of two places and stays an object. 01 does not count as a list
// index, and one text key keeps the whole node an object. Lists are also made below the top level.
// Nulls and empty objects are not kept, so the last case reads back with c alone.
INSTANTIATE_TEST_SUITE_P(Arrays, ArrayRenderingTest,
                         ::testing::Values(ArrayCase{R"({"0": "a", "1": "b"})", R"(["a", "b"])"},
                                           ArrayCase{R"({"0": "a", "2": "c"})", R"(["a", null, "c"])"},
                                           ArrayCase{R"({"1": "x"})", R"({"1": "x"})"},
                                           ArrayCase{R"({"0": "a", "01": "b"})", R"({"0": "a", "01": "b"})"},
                                           ArrayCase{R"({"5": "x", "a": 1})", R"({"5": "x", "a": 1})"},
                                           ArrayCase{R"([1, null, 3])", R"([1, null, 3])"},
                                           ArrayCase{R"({"l": {"0": true}})", R"({"l": [true]})"},
                                           ArrayCase{R"({"a": null, "b": {}, "c": 1})", R"({"c": 1})"}));

TEST_F(InMemoryDatabaseTest, ResolvesServerValues)
{
    // The timestamp the database writes can be compared exactly with now because the fake clock
    // does not move by itself.
    ts::FakeClock clock;
    const qint64 now = clock.now().toMSecsSinceEpoch();
    write("counters", {{"n", 5}, {"f", 1.5}, {"t", "text"}});
    runTask(database->reference("counters")
                .update({{"n", server_value::increment(qint64(2))},
                         {"f", server_value::increment(1.0)},
                         {"t", server_value::increment(qint64(3))},
                         {"new", server_value::increment(qint64(4))},
                         {"at", server_value::timestamp()}}));
    // An increment on something that is not a number counts from zero: the text becomes 3, and the
    // missing child becomes 4. On numbers it adds: 5 + 2 is 7, and 1.5 + 1.0 is 2.5.
    EXPECT_EQ(read("counters"), tk::Json({{"at", now}, {"f", 2.5}, {"n", 7}, {"new", 4}, {"t", 3}}));
}

TEST_F(InMemoryDatabaseTest, AnIncrementBeyondSixtyFourBitsBecomesADouble)
{
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    constexpr qint64 kLeast = std::numeric_limits<qint64>::min();
    // Each child starts at the very edge of an integer range, so a step of one is enough to test
    // what happens there.
    write("n", {{"most", kMost}, {"least", kLeast}, {"unsigned", std::numeric_limits<std::uint64_t>::max()}});
    // The first two sums leave the signed range. The unsigned maximum less one would still fit an
    // unsigned integer, but it too must come back as a double. The new child counts from zero and
    // reaches kMost exactly, so it stays an integer.
    runTask(database->reference("n").update({{"most", server_value::increment(qint64(1))},
                                             {"least", server_value::increment(qint64(-1))},
                                             {"unsigned", server_value::increment(qint64(-1))},
                                             {"new", server_value::increment(kMost)}}));
    const tk::Json counts = read("n");
    EXPECT_EQ(counts, tk::Json({{"least", double(kLeast) - 1.0},
                                {"most", double(kMost) + 1.0},
                                {"new", kMost},
                                {"unsigned", 18446744073709551615.0 - 1.0}}));
    // Comparing values need not tell a double from an integer of equal size, so the kind is
    // checked separately.
    for (const char* key : {"least", "most", "unsigned"})
        EXPECT_TRUE(counts.at(key).is_number_float()) << key;
    // Within the range the sum stays an integer.
    runTask(database->reference("n/new").set(server_value::increment(qint64(-kMost))));
    // -kMost can be written down because the signed range reaches one further below zero than
    // above it.
    EXPECT_TRUE(read("n/new").is_number_integer());
    EXPECT_EQ(read("n/new"), 0);
}

TEST_F(InMemoryDatabaseTest, ConcurrentServerIncrementsAllCount)
{
    const DatabaseReference count = database->reference("polls/p/option_0");
    // Both writes are started before either is awaited. The amount is added by the database to
    // whatever it holds at that moment, so neither write can replace the other with a sum made
    // from an old value: the result is 2 and not 1.
    auto first = count.set(server_value::increment(qint64(1)));
    auto second = count.set(server_value::increment(qint64(1)));
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(read("polls/p/option_0"), 2);
}

TEST_F(InMemoryDatabaseTest, ConcurrentTransactionsRetryAndLoseNoCount)
{
    const DatabaseReference count = database->reference("count");
    int calls = 0;
    // A transaction may call its handler again with a newer value, so the result has to be worked
    // out from current alone. A location that holds no number yet starts at 1.
    const TransactionHandler addOne = [&calls](const tk::Json& current) -> std::optional<tk::Json> {
        ++calls;
        return current.is_number() ? current.get<int>() + 1 : 1;
    };
    auto first = count.runTransaction(addOne);
    auto second = count.runTransaction(addOne);
    EXPECT_TRUE(runTask(std::move(first)).committed);
    const TransactionResult last = runTask(std::move(second));
    EXPECT_TRUE(last.committed);
    // The second transaction reports the value it finally committed, not the 1 its first run had
    // worked out.
    EXPECT_EQ(last.snapshot.value(), 2);
    EXPECT_EQ(read("count"), 2);
    // Both read the same value first, so one of them had to run again.
    EXPECT_EQ(calls, 3);
}

TEST_F(InMemoryDatabaseTest, TransactionThatGivesUpWritesNothing)
{
    write("count", 7);
    const TransactionResult result =
        runTask(database->reference("count").runTransaction([](const tk::Json&) { return std::nullopt; }));
    // Returning nullopt gives up without an error. The result still carries a snapshot with the
    // untouched value.
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.snapshot.value(), 7);
}

TEST_F(InMemoryDatabaseTest, UpdateWritesSeveralLocationsAndKeepsTheRest)
{
    write("room", {{"keep", 1}, {"a", {{"x", 1}, {"y", 2}}}});
    // Keys of an update may be paths. a/x replaces one leaf and leaves its sibling y alone,
    // whereas a plain key a would have replaced the whole object. A null value deletes the child.
    runTask(database->reference("room").update({{"a/x", 10}, {"b", "new"}, {"keep", nullptr}}));
    EXPECT_EQ(read("room"), tk::Json({{"a", {{"x", 10}, {"y", 2}}}, {"b", "new"}}));
}

TEST_F(InMemoryDatabaseTest, ListenerGetsTheValueThenEachChange)
{
    write("switch", "0");
    const std::unique_ptr<ValueListener> listener = database->reference("switch").listen();
    // The spy is attached after listen() has returned, so the test depends on the first value
    // being delivered later; one emitted from inside listen() would be missed.
    QSignalSpy values(listener.get(), &ValueListener::valueChanged);
    ASSERT_TRUE(ts::waitFor([&] { return values.size() == 1; }));
    write("switch", "1");
    // Writing an equal value must raise no signal. The three expected signals are the first value
    // "0", the change to "1", and the removal.
    write("switch", "1");
    runTask(database->reference("switch").remove());
    ASSERT_TRUE(ts::waitFor([&] { return values.size() == 3; }));
    EXPECT_EQ(values[0][0].value<DataSnapshot>().value(), "0");
    EXPECT_EQ(values[1][0].value<DataSnapshot>().value(), "1");
    EXPECT_FALSE(values[2][0].value<DataSnapshot>().exists());
}

TEST_F(InMemoryDatabaseTest, QueryListenerFollowsItsWindowChildByChild)
{
    write("chat", {{"m1", {{"at", 1}}}, {"m2", {{"at", 2}}}});
    const std::unique_ptr<ValueListener> listener =
        database->reference("chat").orderByChild("at").limitToLast(2).listen();
    QStringList events;
    // The second argument is the key of the sibling just before the child within the window. It is
    // empty for the first child.
    QObject::connect(listener.get(), &ValueListener::childAdded, listener.get(),
                     [&](const DataSnapshot& child, const QString& previous) {
                         events.append("added " + child.key() + " after " + previous);
                     });
    QObject::connect(listener.get(), &ValueListener::childRemoved, listener.get(),
                     [&](const DataSnapshot& child) { events.append("removed " + child.key()); });
    QObject::connect(listener.get(), &ValueListener::childChanged, listener.get(),
                     [&](const DataSnapshot& child, const QString&) { events.append("changed " + child.key()); });
    ASSERT_TRUE(ts::waitFor([&] { return events.size() == 2; }));
    // The window holds two children, so m3 pushes m1 out, and the removal is reported before the
    // addition. The later write below m3 leaves its sort value at 3, so it is a change and not a
    // move.
    write("chat/m3", {{"at", 3}});
    write("chat/m3/text", "hi");
    ASSERT_TRUE(ts::waitFor([&] { return events.size() == 5; }));
    EXPECT_EQ(events,
              QStringList({"added m1 after ", "added m2 after m1", "removed m1", "added m3 after m2", "changed m3"}));
    EXPECT_EQ(keysOf(*listener->current()), QStringList({"m2", "m3"}));
}

TEST_F(InMemoryDatabaseTest, RemovesOnDisconnectUnlessCancelled)
{
    write("live/u1", true);
    write("live/u2", true);
    database->reference("live/u1").onDisconnect().remove();
    database->reference("live/u2").onDisconnect().remove();
    // The cancel goes through a fresh onDisconnect() call, so the pending action belongs to the
    // location and not to the object that registered it.
    database->reference("live/u2").onDisconnect().cancel();
    // Closing is what runs the pending removals. The database can still be read afterwards, which
    // the next line relies on.
    runTask(database->closeConnection());
    EXPECT_EQ(read("live"), tk::Json({{"u2", true}}));
}

TEST_F(InMemoryDatabaseTest, SnapshotsNavigateChildren)
{
    write("user", {{"name", "Asha"}, {"stats", {{"score", 3}}}});
    const DataSnapshot user = runTask(database->reference("user").get());
    EXPECT_EQ(user.key(), "user");
    EXPECT_EQ(user.childrenCount(), 2);
    EXPECT_EQ(user.child("stats/score").value(), 3);
    // The key of a snapshot reached by a path is the last part of that path.
    EXPECT_EQ(user.child("stats/score").key(), "score");
    EXPECT_TRUE(user.hasChild("name"));
    EXPECT_FALSE(user.hasChild("stats/missing"));
    // The root has no key. This shows as a null string, which Qt tells apart from an empty one.
    EXPECT_TRUE(runTask(database->reference().get()).key().isNull());
}

TEST_F(InMemoryDatabaseTest, PushKeysAreNewChildrenInCreationOrder)
{
    // With the clock held still, the three keys are made in the same millisecond, so their order
    // cannot come from the time alone.
    ts::FakeClock clock;
    const DatabaseReference messages = database->reference("messages");
    QStringList keys;
    for (int i = 0; i < 3; ++i) {
        const DatabaseReference message = messages.push();
        runTask(message.set(i));
        keys.append(message.key());
    }
    // A plain read orders children by key, so equal lists mean that the keys sort in the order
    // they were made.
    EXPECT_EQ(keysOf(runTask(messages.get())), keys);
    EXPECT_EQ(keys[0].size(), 20);
}

} // namespace
} // namespace firebase
