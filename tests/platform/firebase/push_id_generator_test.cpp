/*
 * Checks that push keys hold the time in their first eight characters and sort in the order they
 * were made, using a clock the tests set themselves.
 */
#include "platform/firebase/database/push_id_generator.h"

#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace firebase {
namespace {

using namespace std::chrono_literals;

TEST(PushIdGenerator, WritesTheTimeInTheFirstEightCharacters)
{
    // The prefix is a base-64 count: 1 gives the second symbol in the last place, and 64 carries
    // into the place before it.
    const struct {
        qint64 ms;
        const char* prefix;
    } cases[] = {{0, "--------"}, {1, "-------0"}, {64, "------0-"}, {1'700'000'000'000, "-NjEtLV-"}};
    PushIdGenerator generator;
    for (const auto& [ms, prefix] : cases) {
        ts::FakeClock clock(QDateTime::fromMSecsSinceEpoch(ms));
        EXPECT_EQ(generator.next().left(8), prefix) << ms;
    }
}

TEST(PushIdGenerator, KeysSortInCreationOrderWithinAndAcrossMilliseconds)
{
    ts::FakeClock clock;
    PushIdGenerator generator;
    QStringList ids;
    for (int i = 0; i < 500; ++i)
        ids.append(generator.next());
    clock.setNow(clock.now().addMSecs(1));
    ids.append(generator.next());
    for (const QString& id : ids) {
        ASSERT_EQ(id.size(), PushIdGenerator::kLength);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](QChar c) { return PushIdGenerator::kAlphabet.contains(c); }));
    }
    for (qsizetype i = 1; i < ids.size(); ++i)
        EXPECT_LT(ids[i - 1], ids[i]) << i;
    // The first 500 keys share one millisecond, so their order rests on the characters after the
    // eighth.
    EXPECT_EQ(ids.first().left(8), ids[499].left(8));
}

} // namespace
} // namespace firebase
