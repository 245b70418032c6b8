#include "app/helpers/chat_times.h"

#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

qint64 at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

TEST(ChatTimes, TheTimeLabelIsTheTwentyFourHourClock)
{
    EXPECT_EQ(ChatTimes::timeLabel(at(2024, 3, 5, 14, 5)), QStringLiteral("14:05"));
    EXPECT_EQ(ChatTimes::timeLabel(at(2024, 3, 5, 0, 7)), QStringLiteral("00:07"));
}

// Around midnight by the fake clock: the day a message sits under and the
// header that day shows.
TEST(ChatTimes, DaysAreTodayYesterdayOrTheirDateAcrossMidnight)
{
    ts::FakeClock clock(QDateTime(QDate(2024, 3, 7), QTime(0, 1)));
    const struct {
        qint64 postedAt;
        const char* key;
        const char* label;
    } cases[] = {
        {at(2024, 3, 7, 0, 0), "07 March 2024", "Today"},
        {at(2024, 3, 6, 23, 59), "06 March 2024", "Yesterday"},
        {at(2024, 3, 6, 0, 0), "06 March 2024", "Yesterday"},
        {at(2024, 3, 5, 23, 59), "05 March 2024", "05 March 2024"},
        {at(2023, 12, 31, 12, 0), "31 December 2023", "31 December 2023"},
    };
    for (const auto& c : cases) {
        const QString key = ChatTimes::dayKey(c.postedAt);
        EXPECT_EQ(key, QString::fromUtf8(c.key));
        EXPECT_EQ(ChatTimes::dayLabel(key), QString::fromUtf8(c.label)) << c.key;
    }
    // A minute before midnight, the same message was today's.
    clock.setNow(QDateTime(QDate(2024, 3, 6), QTime(23, 59)));
    EXPECT_EQ(ChatTimes::dayLabel(QStringLiteral("06 March 2024")), QStringLiteral("Today"));
    EXPECT_EQ(ChatTimes::dayLabel(QStringLiteral("05 March 2024")), QStringLiteral("Yesterday"));
}

TEST(ChatTimes, DayKeysAreOrderedAsTheirDates)
{
    using ChatTimes::dayOrder;
    // Across months and years, not as texts.
    EXPECT_EQ(dayOrder(QStringLiteral("31 January 2024"), QStringLiteral("01 February 2024")),
              std::weak_ordering::less);
    EXPECT_EQ(dayOrder(QStringLiteral("01 January 2025"), QStringLiteral("31 December 2024")),
              std::weak_ordering::greater);
    EXPECT_EQ(dayOrder(QStringLiteral("05 March 2024"), QStringLiteral("05 March 2024")),
              std::weak_ordering::equivalent);
    EXPECT_EQ(dayOrder(QStringLiteral("not a day"), QStringLiteral("05 March 2024")), std::weak_ordering::less);
}

} // namespace
