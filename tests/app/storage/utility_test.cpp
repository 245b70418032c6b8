/*
 * Checks the Utility helpers: fixed device answers, a device id kept in a file of its own, version
 * comparison, version codes and letter labels for indices. The device id test is the only one with
 * state: it redirects both the store and the id file into temporary folders, then wipes, reopens
 * and garbles them in turn. The rest are tables of inputs and expected results, with the edges of
 * qint64 among them.
 */
#include "app/storage/utility.h"

#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"

#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

TEST(Utility, DeviceAnswersAreFixedOnThisPlatform)
{
    EXPECT_TRUE(ts::runTask(Utility::canRenderPdf()));
    EXPECT_FALSE(ts::runTask(Utility::isIpad()));
}

TEST(Utility, TheDeviceIdIsRandomPerInstallationAndOutlivesTheStoreAndARestart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The data folder does not exist yet, so the first getDeviceId has to create it along with the
    // file.
    const QString path = folder.filePath(QStringLiteral("data/device_id"));
    SharedStore::useFileForTesting(folder.filePath(QStringLiteral("preferences.sqlite")));
    Utility::useDeviceIdFileForTesting(path);
    const QString id = ts::runTask(Utility().getDeviceId());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch()) << id.toStdString();
    // The mask keeps just the group and other read bits, so zero means that neither may read the
    // id.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0) << "owner-only";

    const auto saved = [](LocalRepo::Persisted save) -> QCoro::Task<bool> { co_return co_await save; };
    EXPECT_TRUE(ts::runTask(saved(LocalRepo().clearData(true))));
    SharedStore::closeForTesting();
    // Setting the same path again plays the restart for the id, as closeForTesting does for the
    // store.
    Utility::useDeviceIdFileForTesting(path);
    EXPECT_EQ(ts::runTask(Utility().getDeviceId()), id) << "the same after a wipe and a restart";

    QTemporaryDir other;
    Utility::useDeviceIdFileForTesting(other.filePath(QStringLiteral("device_id")));
    EXPECT_NE(ts::runTask(Utility().getDeviceId()), id) << "another installation";

    // Opening with WriteOnly truncates the file, so nothing of the old id is left to recover.
    QFile garbled(path);
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly));
    garbled.write("not an id\n");
    garbled.close();
    Utility::useDeviceIdFileForTesting(path);
    const QString remade = ts::runTask(Utility().getDeviceId());
    EXPECT_NE(remade, id);
    // The second read checks that the new id was written back to the file and not made up afresh
    // for each call.
    Utility::useDeviceIdFileForTesting(path);
    EXPECT_EQ(ts::runTask(Utility().getDeviceId()), remade) << "a garbled file is replaced";
    // The store's file lies in the temporary folder, which is deleted on return, so the store is
    // closed first.
    SharedStore::closeForTesting();
}

TEST(Utility, VersionsComparePartByPart)
{
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    // Parts compare as numbers, so 1.10 beats 1.9.2 because 10 is above 9, and a missing part
    // counts as 0, which makes 1.2 equal 1.2.0. Text that is not plain dotted digits, or a part
    // too large for an integer, gives no order at all.
    const std::vector<Case> cases = {
        {"1.10", "1.9.2", 1},
        {"1.9.2", "1.10", -1},
        {"1.2.10", "1.2.9", 1},
        {"1.3", "1.2.9", 1},
        {"1.2", "1.2.0", 0},
        {" 2.0.1 ", "2.0.1", 0},
        {"10", "9.99", 1},
        {"0.0.1", "0", 1},
        {"123", "1.2.3", 1},
        {"1.0.0-beta", "1.0.0", std::nullopt},
        {"", "1.0", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"v1", "1", std::nullopt},
        {"1.2", "abc", std::nullopt},
        {"99999999999999999999", "1", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Utility::compareVersions(QString::fromLatin1(test.a), QString::fromLatin1(test.b)), test.order)
            << test.a << " vs " << test.b;
    }
}

TEST(Utility, VersionCodeJoinsTheDigitsOfEveryPart)
{
    // The digits are joined, not weighted: 2.10.0 becomes 2100 and 1.2.10 becomes 1210. Codes
    // therefore do not follow version order: 10 gives 10, below the 100 of 1.0.0. Absent, blank
    // and unreadable versions give 0, as does the first number past the qint64 maximum.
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
    // There is no zero digit; A to Z stand for 1 to 26. So 52 is 1*26+26, AZ, while 53 is 2*26+1,
    // BA, and 703 is 676+26+1, AAA.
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
    // The lowest qint64 is included because subtracting one from it would overflow, so it must be
    // refused before any arithmetic.
    for (const qint64 index : {qint64(0), qint64(-1), std::numeric_limits<qint64>::min()}) {
        try {
            (void)Utility::indexToLetters(index);
            ADD_FAILURE() << "accepted " << index;
        } catch (const std::out_of_range& error) {
            // The message is checked in parts, which leaves its exact wording free; EXPECT_THROW
            // would check the type alone.
            const std::string message = error.what();
            EXPECT_NE(message.find("Invalid value"), std::string::npos) << message;
            EXPECT_NE(message.find("index"), std::string::npos) << message;
            EXPECT_NE(message.find("at least 1"), std::string::npos) << message;
        }
    }
}

} // namespace
