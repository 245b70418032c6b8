/*
 * Checks DateFormat in both directions: patterns and skeletons into US English text, and text back
 * into local date-times. Tests whose result depends on the machine's time zone set one with
 * ScopedTimeZone before they build or parse local times. Bad patterns, bad texts and invalid
 * date-times are expected to give empty results, not exceptions.
 */
#include "toolkit/date/date_format.h"

#include "tests/support/qt_printers.h"
#include "tests/toolkit/values/date_time_printer.h"
#include "tests/toolkit/values/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace {

// In seconds: 18000 + 1800 = 19800.
constexpr int kIndiaOffset = 5 * 3600 + 30 * 60;

// A day above 12 cannot pass for a month, so swapped fields would show.
const QDate kDate(2026, 12, 15);

TEST(DateFormat, FormatsPatternsInUsEnglish)
{
    const QDateTime afternoon(kDate, QTime(16, 5, 9), Qt::OffsetFromUTC, kIndiaOffset);
    const QDateTime morning(kDate, QTime(9, 5), Qt::OffsetFromUTC, kIndiaOffset);
    // Hour 16 becomes "04" with hh, "4" with h and "16" with HH. The row for the year 1500 guards
    // the calendar: QDate counts in Gregorian dates throughout, and a formatter that switched to
    // Julian dates for old years would print a day in February.
    const struct {
        const char* pattern;
        QDateTime dateTime;
        const char* text;
    } cases[] = {
        {"dd MMM yyyy", afternoon, "15 Dec 2026"},
        {"hh:mm a", afternoon, "04:05 PM"},
        {"h:mm a", afternoon, "4:05 PM"},
        {"h:mm a", morning, "9:05 AM"},
        {"hh:mm aa", morning, "09:05 AM"},
        {"EEE, MMM d, yyyy", afternoon, "Tue, Dec 15, 2026"},
        {"yyyy-MM-dd HH:mm:ss", afternoon, "2026-12-15 16:05:09"},
        {"dd 'at' hh:mm", afternoon, "15 at 04:05"},
        {"dd MMM yyyy", QDateTime(QDate(1500, 3, 1), QTime(12, 0), Qt::UTC), "01 Mar 1500"},
    };
    for (const auto& [pattern, dateTime, text] : cases) {
        EXPECT_EQ(tk::DateFormat(QString::fromLatin1(pattern)).format(dateTime), QString::fromLatin1(text)) << pattern;
    }
}

TEST(DateFormat, FormatsTheFieldsTheDateTimeHolds)
{
    const ScopedTimeZone zone("America/New_York");
    const tk::DateFormat format(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QTime time(23, 30);
    // Four different moments with the same clock reading. Formatting must not convert to the local
    // zone: the UTC one would then read 18:30 in New York.
    const QDateTime cases[] = {
        QDateTime(kDate, time, Qt::LocalTime),
        QDateTime(kDate, time, Qt::UTC),
        QDateTime(kDate, time, Qt::OffsetFromUTC, kIndiaOffset),
        QDateTime(kDate, time, Qt::OffsetFromUTC, -8 * 3600),
    };
    for (const QDateTime& dateTime : cases) {
        EXPECT_EQ(format.format(dateTime), u"2026-12-15 23:30") << dateTime.timeSpec();
    }
}

TEST(DateFormat, SkeletonsGiveTheBestUsEnglishPattern)
{
    // The skeleton names the wanted fields; their order and the comma come from the locale's best
    // match.
    const tk::DateFormat format = tk::DateFormat::fromSkeleton(u"yMMMd");
    EXPECT_EQ(format.pattern(), u"MMM d, y");
    EXPECT_EQ(format.format(QDateTime(kDate, QTime(8, 0), Qt::UTC)), u"Dec 15, 2026");
}

TEST(DateFormat, BadPatternsAndDateTimesGiveNothing)
{
    const QDateTime valid(kDate, QTime(8, 0), Qt::UTC);
    // An unusable pattern does not fail at construction; it shows as an empty text from format and
    // as no value from parse.
    EXPECT_EQ(tk::DateFormat(QStringLiteral("jjj")).format(valid), QString());
    EXPECT_EQ(tk::DateFormat(QString()).format(valid), QString());
    EXPECT_EQ(tk::DateFormat(QStringLiteral("jjj")).parse(u"x"), std::nullopt);
    // An empty pattern does not match even the empty text.
    EXPECT_EQ(tk::DateFormat(QString()).parse(u""), std::nullopt);
    EXPECT_EQ(tk::DateFormat(QStringLiteral("dd MMM yyyy")).format(QDateTime()), QString());
}

TEST(DateFormat, ParsesWholeTextsStrictlyAsLocalTime)
{
    const ScopedTimeZone zone("Asia/Tokyo");
    // Fields the pattern lacks come from midnight on 1 January 1970, so "04:05 PM" gives 16:05 on
    // that day. Strict means that "5" does not satisfy dd, a full month name does not satisfy MMM,
    // a trailing space is refused, and 30 February is not carried into March.
    const struct {
        const char* pattern;
        const char* text;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"dd MMM yyyy", "15 Dec 2026", QDateTime(kDate, QTime(0, 0), Qt::LocalTime)},
        {"yyyy-MM-dd HH:mm:ss", "2026-12-15 16:05:09", QDateTime(kDate, QTime(16, 5, 9), Qt::LocalTime)},
        {"hh:mm a", "04:05 PM", QDateTime(QDate(1970, 1, 1), QTime(16, 5), Qt::LocalTime)},
        {"dd 'at' HH:mm", "15 at 04:05", QDateTime(QDate(1970, 1, 15), QTime(4, 5), Qt::LocalTime)},
        {"dd MMM yyyy", "32 Dec 2026", std::nullopt},
        {"dd MMM yyyy", "5 Dec 2026", std::nullopt},
        {"dd MMM yyyy", "15 December 2026", std::nullopt},
        {"dd MMM yyyy", "15 Dec 2026 ", std::nullopt},
        {"dd MMM yyyy", "15 Dec", std::nullopt},
        {"dd MMM yyyy", "", std::nullopt},
        {"yyyy-MM-dd HH:mm:ss", "2026-02-30 10:00:00", std::nullopt},
    };
    for (const auto& [pattern, text, expected] : cases) {
        const auto parsed = tk::DateFormat(QString::fromLatin1(pattern)).parse(QString::fromLatin1(text));
        EXPECT_EQ(parsed, expected) << pattern << " / " << text;
        // Equality of QDateTime compares moments, so a UTC result for the same moment would pass
        // the check above.
        if (parsed) {
            EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime);
        }
    }
}

TEST(DateFormat, ParsedTimesThatClocksSkipMoveForward)
{
    const ScopedTimeZone zone("Europe/Berlin");
    // Berlin's clocks went from 02:00 straight to 03:00 that night, so 02:30 did not exist; the
    // result moves on by the missing hour.
    const auto parsed = tk::DateFormat(QStringLiteral("yyyy-MM-dd HH:mm")).parse(u"2024-03-31 02:30");
    EXPECT_EQ(parsed, QDateTime(QDate(2024, 3, 31), QTime(3, 30), Qt::LocalTime));
}

TEST(DateFormat, FormatThenParseRoundTrips)
{
    const ScopedTimeZone zone("America/Sao_Paulo");
    const tk::DateFormat format(QStringLiteral("EEE, MMM d, yyyy hh:mm:ss a"));
    // Survives the trip because the pattern holds the fields down to the second and the AM/PM
    // mark, and this time has no milliseconds: 18:45:12 is written as 06:45:12 PM.
    const QDateTime local(QDate(2025, 7, 4), QTime(18, 45, 12), Qt::LocalTime);
    EXPECT_EQ(format.parse(format.format(local)), local);
}

} // namespace
