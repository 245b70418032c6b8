#include "app/storage/utility.h"

#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

TEST(Utility, DeviceAnswersAreFixedOnThisPlatform)
{
    EXPECT_EQ(ts::runTask(Utility().getDeviceId()), QStringLiteral(""));
    EXPECT_TRUE(ts::runTask(Utility::canRenderPdf()));
    EXPECT_FALSE(ts::runTask(Utility::isIpad()));
}

TEST(Utility, VersionCodeJoinsTheDigitsOfEveryPart)
{
    const std::vector<std::pair<std::optional<QString>, qint64>> cases = {
        {std::nullopt, 0},
        {QString(), 0},
        {QStringLiteral(""), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("1.0.0"), 100},
        {QStringLiteral("1.2.3"), 123},
        {QStringLiteral("2.10.0"), 2100},
        {QStringLiteral("1.2.10"), 1210},
        {QStringLiteral("10"), 10},
        {QStringLiteral("1.0.0-beta"), 0},
        {QStringLiteral("1.0.0+7"), 0},
        {QStringLiteral("v1.0"), 0},
        {QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("9223372036854775808"), 0},
    };
    for (const auto& [version, code] : cases) {
        EXPECT_EQ(Utility::versionCodeAsInt(version), code) << version.value_or(QStringLiteral("<none>")).toStdString();
    }
}

TEST(Utility, IndexToLettersCountsInBijectiveBase26)
{
    const std::vector<std::pair<qint64, QString>> cases = {
        {1, QStringLiteral("A")},     {26, QStringLiteral("Z")},
        {27, QStringLiteral("AA")},   {52, QStringLiteral("AZ")},
        {53, QStringLiteral("BA")},   {702, QStringLiteral("ZZ")},
        {703, QStringLiteral("AAA")}, {std::numeric_limits<qint64>::max(), QStringLiteral("CRPXNLSKVLJFHG")},
    };
    for (const auto& [index, letters] : cases) {
        EXPECT_EQ(Utility::indexToLetters(index), letters) << index;
    }
}

TEST(Utility, IndexToLettersRejectsIndicesBelowOne)
{
    for (const qint64 index : {qint64(0), qint64(-1), std::numeric_limits<qint64>::min()}) {
        try {
            (void)Utility::indexToLetters(index);
            ADD_FAILURE() << "accepted " << index;
        } catch (const std::out_of_range& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Invalid value"), std::string::npos) << message;
            EXPECT_NE(message.find("index"), std::string::npos) << message;
            EXPECT_NE(message.find("at least 1"), std::string::npos) << message;
        }
    }
}

} // namespace
