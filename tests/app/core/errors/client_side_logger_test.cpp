#include "app/core/errors/client_side_logger.h"

#include "app/config/flavor_config.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(ClientSideLogger, TheHookRecordsOnlyWhileTheFlavorSwitchesLoggingOn)
{
    FlavorConfig& config = FlavorConfig::create({});
    ASSERT_EQ(config.isClientSideLoggingEnabled, false);
    const QString before = ClientSideLogger::instance().buffer();

    configureClientSideLogger(QStringLiteral("console: player ready"));
    EXPECT_EQ(ClientSideLogger::instance().buffer(), before);

    config.isClientSideLoggingEnabled = true;
    configureClientSideLogger(QStringLiteral("console: player ready"));
    config.isClientSideLoggingEnabled = false;
    EXPECT_EQ(ClientSideLogger::instance().buffer(), before % QStringLiteral("console: player ready\n"));
}

TEST(ClientSideLogger, PastItsLimitTheOldestWholeLinesGo)
{
    ClientSideLogger& logger = ClientSideLogger::instance();
    const QString line(999, QLatin1Char('x'));
    const qsizetype lines = ClientSideLogger::kMaxBufferLength / 1000 + 10;
    for (qsizetype i = 0; i < lines; ++i)
        logger.append(QString::number(i % 10) % line);

    EXPECT_LE(logger.buffer().size(), ClientSideLogger::kMaxBufferLength);
    EXPECT_GT(logger.buffer().size(), ClientSideLogger::kMaxBufferLength - 1001);
    EXPECT_EQ(logger.buffer().size() % 1001, 0) << "a line was cut";
    EXPECT_TRUE(logger.buffer().endsWith(QString::number((lines - 1) % 10) % line % u'\n'));

    // A line longer than the limit is not kept, nor what came before it.
    logger.append(QString(ClientSideLogger::kMaxBufferLength, QLatin1Char('y')));
    EXPECT_TRUE(logger.buffer().isEmpty());
}

} // namespace
