/*
 * Checks reading and writing ISO 8601 texts the way Dart does. A text without a zone becomes a
 * local time, while one with Z or an offset becomes UTC. Tables cover the accepted forms, fields
 * that carry over, refused texts and the ends of the supported range; a last test sends written
 * texts back through the parser. The fixture sets a time zone for each test, since local results
 * depend on it.
 */
#include "toolkit/date/iso8601.h"

#include "tests/support/qt_printers.h"
#include "tests/toolkit/values/date_time_printer.h"
#include "tests/toolkit/values/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace {

// Defaults to midnight, the time a text without one stands for.
QDateTime local(QDate date, QTime time = QTime(0, 0))
{
    return QDateTime(date, time, Qt::LocalTime);
}

QDateTime utc(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC);
}

// Local results in a zone away from UTC, so that a local result read as UTC
// (or the reverse) shows.
class Iso8601Test : public ::testing::Test {
protected:
    // Built before the test body runs, so the local times in the tables already use this zone.
    const ScopedTimeZone m_zone{"America/New_York"};
};

TEST_F(Iso8601Test, ParsesDartsForms)
{
    const QDate day(2024, 1, 5);
    // Offsets are taken off to reach UTC: 10:30+05:30 is 05:00, and 01:00+05:30 falls on the day
    // before at 19:30. Fractions are cut to milliseconds, not rounded, so .1239999999 gives 123.
    // The separators may be left out one by one, as in "2024-0105".
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2024-01-05", local(day)},
        {"20240105", local(day)},
        {"2024-0105", local(day)},
        {"+2024-01-05", local(day)},
        {"2024-01-05 10:30", local(day, QTime(10, 30))},
        {"2024-01-05T10:30:00", local(day, QTime(10, 30))},
        {"20240105T103015", local(day, QTime(10, 30, 15))},
        {"2024-01-05T10", local(day, QTime(10, 0))},
        {"2024-01-05T10:30:15.123456", local(day, QTime(10, 30, 15, 123))},
        {"2024-01-05T10:30:15,5", local(day, QTime(10, 30, 15, 500))},
        {"2024-01-05T10:30:15.1239999999", local(day, QTime(10, 30, 15, 123))},
        {"2024-01-05T10:30:00Z", utc(day, QTime(10, 30))},
        {"2024-01-05T10:30:00z", utc(day, QTime(10, 30))},
        {"2024-01-05 10:30:00.250 Z", utc(day, QTime(10, 30, 0, 250))},
        {"2024-01-05T10:30:00+05:30", utc(day, QTime(5, 0))},
        {"2024-01-05T10:30:00+0530", utc(day, QTime(5, 0))},
        {"2024-01-05T10:30+05", utc(day, QTime(5, 30))},
        {"2024-01-05T10:30 -02:00", utc(day, QTime(12, 30))},
        {"2024-01-05T01:00+05:30", utc(QDate(2024, 1, 4), QTime(19, 30))},
        // Ten digits: the longest year that lets the rest match wins.
        {"2024011205", local(QDate(202401, 12, 5))},
        {"+002024-01-05", local(day)},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = tk::parseIso8601(QString::fromLatin1(text));
        // Stops the test here on a refusal, because the next lines dereference the result.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
        // Equal moments compare equal whatever their time spec, so local and UTC must be told
        // apart separately.
        EXPECT_EQ(parsed->timeSpec(), expected.timeSpec()) << text;
    }
}

TEST_F(Iso8601Test, FieldsPastTheirRangeCarryOver)
{
    // Traced for the last row: month 99 of 2024 is March 2032, and day 99 counted from 1 March is
    // 7 June. 99 hours add 4 days and 3 hours, 99 minutes 1:39 and 99 seconds 0:01:39, which makes
    // 11 June at 04:40:39. Going down works too: month 0 is December of the year before, day 0 the
    // last day of the month before.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2024-13-01", local(QDate(2025, 1, 1))},
        {"2024-00-10", local(QDate(2023, 12, 10))},
        {"2024-01-32", local(QDate(2024, 2, 1))},
        {"2024-02-30", local(QDate(2024, 3, 1))},
        {"2024-01-00", local(QDate(2023, 12, 31))},
        {"2024-01-05T24:00", local(QDate(2024, 1, 6))},
        {"2024-01-05T10:75", local(QDate(2024, 1, 5), QTime(11, 15))},
        {"2024-12-31T23:59:60Z", utc(QDate(2025, 1, 1), QTime(0, 0))},
        {"2024-99-99T99:99:99Z", utc(QDate(2032, 6, 11), QTime(4, 40, 39))},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(tk::parseIso8601(QString::fromLatin1(text)), expected) << text;
    }
}

TEST_F(Iso8601Test, RefusesEverythingElse)
{
    const char16_t* const cases[] = {
        u"",
        u"2024",
        u"2024-01",
        u"2024-1-05",
        u"2024-01-5",
        u"24-01-05",
        u"2024/01/05",
        u" 2024-01-05",
        u"2024-01-05 ",
        u"2024-01-05T",
        u"2024-01-05t10:30",
        u"2024-01-05Z",
        u"2024-01-05T1",
        u"2024-01-05T10:3",
        u"2024-01-05T10:",
        u"2024-01-05T10.5",
        u"2024-01-05T10:30:00.",
        u"2024-01-05T10:30 ",
        u"2024-01-05T10:30:00+5",
        u"2024-01-05T10:30:00+05:3",
        u"2024-01-05T10:30:00+05:",
        u"2024-01-05T10:30:00.123Zx",
        u"202401051030",
        u"\u0662\u0660\u0662\u0664-01-05",
        u"+275761-01-01",
    };
    for (const char16_t* text : cases) {
        EXPECT_EQ(tk::parseIso8601(text), std::nullopt) << QStringView(text).toString().toStdString();
    }
}

// The range's ends are moments: a local time counts by its zone's offset
// there, not by its wall clock.
TEST_F(Iso8601Test, LocalTimesAtTheRangesEndsCountByTheirMoment)
{
    // New York lies behind UTC, so its local times are later moments than their clock reading in
    // UTC. Midnight on 13 September is therefore already past the upper end, though the same
    // reading with Z is the end itself. At the lower end 23:00 on 19 April is inside as local time
    // and an hour too early with Z.
    const struct {
        const char16_t* text;
        bool inRange;
    } cases[] = {
        {u"+275760-09-12T12:00", true}, {u"+275760-09-13T00:00", false}, {u"+275760-09-13T00:00Z", true},
        {u"-271821-04-20T00:00", true}, {u"-271821-04-19T23:00", true},  {u"-271821-04-19T23:00Z", false},
    };
    for (const auto& [text, inRange] : cases) {
        EXPECT_EQ(tk::parseIso8601(text).has_value(), inRange) << QStringView(text).toString().toStdString();
    }
}

TEST_F(Iso8601Test, LocalTimesThatClocksSkipMoveForward)
{
    // Takes the place of the fixture's zone for this test. Berlin skipped the hour from 02:00 to
    // 03:00 on this date, so 02:30 becomes 03:30.
    const ScopedTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(tk::parseIso8601(u"2024-03-31T02:30"), local(QDate(2024, 3, 31), QTime(3, 30)));
}

TEST_F(Iso8601Test, WritesDartsForm)
{
    // A time with an offset is written in UTC: 19800 seconds are 5:30 hours, so 10:30 becomes
    // 05:00Z. Years outside 0 to 9999 get a sign, and those that need more than four digits get
    // six. QDate has no year 0 while the text form does, so QDate's year -1 is written 0000 and -2
    // is written -0001. An invalid date-time gives an empty text.
    const struct {
        QDateTime dateTime;
        const char* text;
    } cases[] = {
        {local(QDate(2024, 1, 5), QTime(10, 30)), "2024-01-05T10:30:00.000"},
        {utc(QDate(2024, 1, 5), QTime(10, 30, 1, 7)), "2024-01-05T10:30:01.007Z"},
        {QDateTime(QDate(2024, 1, 5), QTime(10, 30), Qt::OffsetFromUTC, 19800), "2024-01-05T05:00:00.000Z"},
        {utc(QDate(42, 6, 1), QTime(0, 0)), "0042-06-01T00:00:00.000Z"},
        {utc(QDate(12345, 6, 1), QTime(0, 0)), "+012345-06-01T00:00:00.000Z"},
        {utc(QDate(-1, 6, 1), QTime(0, 0)), "0000-06-01T00:00:00.000Z"},
        {utc(QDate(-2, 6, 1), QTime(0, 0)), "-0001-06-01T00:00:00.000Z"},
        {utc(QDate(-10001, 6, 1), QTime(0, 0)), "-010000-06-01T00:00:00.000Z"},
        {QDateTime(), ""},
    };
    for (const auto& [dateTime, text] : cases) {
        EXPECT_EQ(tk::toIso8601String(dateTime), QString::fromLatin1(text));
    }
}

TEST_F(Iso8601Test, WrittenTextsParseBackToTheSameMoment)
{
    // The last and first milliseconds around a day's change, a moment before 1970, a negative year
    // and one of six digits. Times with a fixed offset are left out because they are written in
    // UTC and would come back with another time spec.
    const QDateTime cases[] = {
        local(QDate(2024, 7, 1), QTime(23, 59, 59, 999)),
        utc(QDate(1969, 12, 31), QTime(0, 0, 0, 1)),
        utc(QDate(-5, 2, 28), QTime(12, 0)),
        utc(QDate(150000, 1, 1), QTime(6, 0)),
    };
    for (const QDateTime& dateTime : cases) {
        const auto parsed = tk::parseIso8601(tk::toIso8601String(dateTime));
        ASSERT_TRUE(parsed.has_value()) << tk::toIso8601String(dateTime).toStdString();
        EXPECT_EQ(*parsed, dateTime);
        EXPECT_EQ(parsed->timeSpec(), dateTime.timeSpec());
    }
}

} // namespace
