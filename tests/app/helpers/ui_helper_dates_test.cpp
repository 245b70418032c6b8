/*
 * Checks the date helpers: the age of a date-time text in words, whether it lies before or after
 * now, formatted dates and printed durations. The tests that depend on the present build their
 * texts from a fake clock through the fixture, so an age can be set to the millisecond. The format
 * and duration tests use fixed values and need no fixture.
 */
#include "app/helpers/ui_helper_dates.h"

#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/format_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;

// The helpers under test take no present time as an argument, so exact ages hold only while the
// clock they read agrees with m_clock. A negative age gives a text in the future.
class UIHelperDates : public ::testing::Test {
protected:
    // The date-time text of the instant `age` milliseconds before now.
    [[nodiscard]] QString ago(qint64 age) const { return tk::toIso8601String(m_clock.now().addMSecs(-age)); }

    ts::FakeClock m_clock;
};

TEST_F(UIHelperDates, TimePassedNamesTheLargestWholeUnit)
{
    // The rest below the largest unit is dropped, not rounded: 90 minutes is 1 hour ago, and 49
    // hours, 2 days and 1 hour, is 2 days ago. Ages under one second and future instants give an
    // empty text. The singular of seconds is the short "sec".
    const std::vector<std::pair<qint64, const char*>> cases = {
        {25 * kHour, "1 day ago"},
        {49 * kHour, "2 days ago"},
        {90 * kMinute, "1 hour ago"},
        {5 * kHour, "5 hours ago"},
        {kMinute, "1 minute ago"},
        {59 * kMinute + 59 * kSecond, "59 minutes ago"},
        {59 * kSecond, "59 seconds ago"},
        {1500, "1 sec ago"},
        {500, ""},
        {0, ""},
        {-kHour, ""},
    };
    for (const auto& [age, text] : cases) {
        EXPECT_EQ(UIHelper::getTimePassed(ago(age)), QString::fromLatin1(text)) << age;
    }
}

TEST_F(UIHelperDates, TextsWithAZoneCompareAsInstants)
{
    // Converting to UTC makes the text end in Z. Read as local time, it would be off by the
    // machine's offset from UTC and no longer 2 minutes old.
    const QString utc = tk::toIso8601String(m_clock.now().toUTC().addSecs(-120));
    // Makes sure the text really carries a zone; otherwise the checks below would not test what
    // they are for.
    ASSERT_TRUE(utc.endsWith(u'Z'));
    EXPECT_EQ(UIHelper::getTimePassed(utc), u"2 minutes ago");
    EXPECT_TRUE(UIHelper::isDatePassed(utc));
}

TEST_F(UIHelperDates, NowIsNeitherPassedNorFuture)
{
    // One millisecond to either side of now is enough to flip the answer, and at now itself both
    // are false.
    const struct {
        qint64 age;
        bool passed;
        bool future;
    } cases[] = {{1, true, false}, {0, false, false}, {-1, false, true}};
    for (const auto& [age, passed, future] : cases) {
        EXPECT_EQ(UIHelper::isDatePassed(ago(age)), passed) << age;
        EXPECT_EQ(UIHelper::isFuture(ago(age)), future) << age;
    }
}

TEST_F(UIHelperDates, TextsThatAreNoDateTimeRaise)
{
    // The lambdas give the three helpers one signature, so each bad text runs through each of
    // them; the results are discarded because only the exception matters.
    const std::vector<std::function<void(const QString&)>> operations = {
        [](const QString& text) { (void)UIHelper::isDatePassed(text); },
        [](const QString& text) { (void)UIHelper::isFuture(text); },
        [](const QString& text) { (void)UIHelper::getTimePassed(text); },
    };
    // The null text must raise too, not pass as an old date. The last text comes close to a
    // date-time, but its hour has a single digit.
    for (const QString& text : {QString(), QStringLiteral("yesterday"), QStringLiteral("2024-03-13 9:30")}) {
        for (const auto& operation : operations) {
            EXPECT_THROW(operation(text), tk::FormatError) << text.toStdString();
        }
    }
}

TEST(UIHelperFormattedDate, TakesPatternsAndNamedSkeletons)
{
    // An evening hour and a one-digit day tell similar patterns apart: 21:05 must print as 09:05
    // PM, and the day as 01 with dd but 1 with d.
    const QDateTime evening(QDate(2024, 3, 1), QTime(21, 5));
    // yMMMd and MMMd are skeletons: they name the fields, while order and punctuation come from
    // the format, so yMMMd gives "Mar 1, 2024" with the year last. Quoted text such as 'at' is
    // printed as it stands.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"dd MMM yyyy", "01 Mar 2024"},
        {"hh:mm a", "09:05 PM"},
        {"yMMMd", "Mar 1, 2024"},
        {"MMMd", "Mar 1"},
        {"EEE, MMM d, yyyy", "Fri, Mar 1, 2024"},
        {"EEE, dd MMM yyyy, hh:mm a", "Fri, 01 Mar 2024, 09:05 PM"},
        {"d MMMM y 'at' hh:mm a", "1 March 2024 at 09:05 PM"},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(UIHelper::getFormattedDate(evening, QString::fromLatin1(pattern)), QString::fromLatin1(text))
            << pattern;
    }
}

TEST(UIHelperDuration, PrintsHoursMinutesAndSecondsWithTwoDigitsAtLeast)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Hours do not wrap at 24 and may take more
    // than two digits: 360000 seconds are 100 hours.
    const std::vector<std::pair<qint64, const char*>> cases = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {360000, "100:00:00"},
        // Minutes and seconds are remainders from 0 to 59, also below zero.
        {-1, "00:00:59"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(UIHelper::formatDuration(seconds), QString::fromLatin1(text)) << seconds;
    }
    // The long form keeps the two digits and the plural words, even for one hour.
    EXPECT_EQ(UIHelper::formatDuration(3725, UIHelper::DurationForm::Long), u"01 Hours : 02 Minutes : 05 Seconds");
}

} // namespace
