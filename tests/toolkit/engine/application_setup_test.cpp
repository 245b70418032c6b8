/*
 * Checks what prepareApplication does with the TZ environment variable: an unset one is pointed at
 * the system's zone file, and one already set is left alone. TZ belongs to the whole process, so
 * the fixture reads it before each test and writes it back in TearDown.
 */
#include "toolkit/engine/application_setup.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Runs each case from the environment a program starts with, and puts the
// test program's own zone back afterwards.
class ApplicationSetup : public ::testing::Test {
protected:
    void TearDown() override
    {
        qputenv("TZ", m_zone);
        tzset();
    }

private:
    QByteArray m_zone = qgetenv("TZ");
};

qint64 localOffsetAt(QDate date)
{
    return QDateTime(date, QTime(10, 0), Qt::LocalTime).offsetFromUtc();
}

TEST_F(ApplicationSetup, WithNoZoneSetTheSystemZoneIsNamedAndKept)
{
    // The test program's main has already called prepareApplication, so the variable has to be
    // removed to get back to the unset case.
    qunsetenv("TZ");
    tzset();
    const QByteArray systemZone = QTimeZone::systemTimeZoneId();
    // One date in each half of the year, so a zone with daylight saving is compared under both of
    // its offsets.
    const qint64 winter = localOffsetAt(QDate(2024, 1, 5));
    const qint64 summer = localOffsetAt(QDate(2024, 7, 5));
    tk::prepareApplication();
    tzset();
    EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral(":/etc/localtime"));
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), systemZone);
    EXPECT_EQ(localOffsetAt(QDate(2024, 1, 5)), winter);
    EXPECT_EQ(localOffsetAt(QDate(2024, 7, 5)), summer);
}

TEST_F(ApplicationSetup, AZoneChosenInTheEnvironmentStands)
{
    qputenv("TZ", "Asia/Kolkata");
    tk::prepareApplication();
    EXPECT_EQ(qgetenv("TZ"), QByteArrayLiteral("Asia/Kolkata"));
}

} // namespace
