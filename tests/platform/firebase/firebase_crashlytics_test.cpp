#include "platform/firebase/common/secret_scrubber.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"

#include "config/build_settings.h"

#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"

#include "toolkit/json/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace firebase {
namespace {

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class FirebaseCrashlyticsTest : public ::testing::Test {
protected:
    [[nodiscard]] QStringList reports() const { return crashlytics.store().reportFiles(); }
    [[nodiscard]] tk::Json lastReport() const { return tk::parseJson(contentsOf(reports().last())); }

    ts::FakeClock clock;
    QTemporaryDir root;
    FirebaseCrashlytics crashlytics{root.filePath("crashlytics/lindmar")};
};

TEST_F(FirebaseCrashlyticsTest, ReportHoldsTheErrorAndItsContext)
{
    crashlytics.setUserIdentifier("user-7");
    crashlytics.setCustomKey("error_code", "startup_configNoCache");
    crashlytics.setCustomKey("severity", "fatal");
    crashlytics.log("splash started");
    crashlytics.recordError({"config fetch failed", "startup_configNoCache", "#0 main", {"while loading"}, true});
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(lastReport(), tk::Json({{"time", clock.now().toUTC().toString(Qt::ISODateWithMs).toStdString()},
                                      {"fatal", true},
                                      {"reason", "startup_configNoCache"},
                                      {"error", "config fetch failed"},
                                      {"stackTrace", "#0 main"},
                                      {"information", {"while loading"}},
                                      {"userIdentifier", "user-7"},
                                      {"customKeys", {{"error_code", "startup_configNoCache"}, {"severity", "fatal"}}},
                                      {"log", {"splash started"}}}));
}

TEST_F(FirebaseCrashlyticsTest, ReportsNeverHoldSecrets)
{
    const QString cipherKey = QString::fromUtf8(settings::kCipherKey);
    const QString token = "eyJhbGciOi.runtime-token.sig";
    SecretScrubber::shared().add(token);
    const QString encodedKey = QString::fromLatin1(QUrl::toPercentEncoding(cipherKey));
    crashlytics.log("decrypting with " + cipherKey);
    crashlytics.setCustomKey("cipher", cipherKey);
    crashlytics.setUserIdentifier(token);
    crashlytics.recordError({"GET https://db.example/x.json?auth=" + token + " failed",
                             "key " + cipherKey,
                             "at decrypt(" + encodedKey + ")",
                             {cipherKey, token},
                             false});
    const QByteArray report = contentsOf(reports().last());
    for (std::string_view secret : settings::kSecretValues)
        EXPECT_FALSE(report.contains(QByteArrayView(secret.data(), qsizetype(secret.size())))) << secret;
    EXPECT_FALSE(report.contains(token.toUtf8()));
    EXPECT_FALSE(report.contains(encodedKey.toUtf8()));
    EXPECT_TRUE(report.contains("decrypting with [redacted]"));
}

TEST_F(FirebaseCrashlyticsTest, KeepsReportsAndTheirPartsBounded)
{
    for (int i = 0; i < 100; ++i)
        crashlytics.log(QString("line %1").arg(i));
    for (int i = 0; i < 70; ++i)
        crashlytics.setCustomKey(QString("key%1").arg(i), "v");
    const QString first = "first error";
    crashlytics.recordError({first, {}, {}, {}, false});
    for (int i = 0; i < 40; ++i)
        crashlytics.recordError({"error", {}, QString(100'000, QLatin1Char('s')), {}, false});

    ASSERT_EQ(reports().size(), CrashReportStore::kMaxReports);
    for (const QString& path : reports())
        EXPECT_FALSE(contentsOf(path).contains(first.toUtf8()));
    const tk::Json report = lastReport();
    EXPECT_EQ(report["log"].size(), std::size_t(FirebaseCrashlytics::kMaxLogLines));
    EXPECT_EQ(report["log"].back(), "line 99");
    EXPECT_EQ(report["customKeys"].size(), std::size_t(FirebaseCrashlytics::kMaxCustomKeys));
    EXPECT_EQ(report["stackTrace"].get<std::string>().size(), std::size_t(FirebaseCrashlytics::kMaxStackLength));
}

TEST_F(FirebaseCrashlyticsTest, OnlyTheUserMayReadReports)
{
    crashlytics.recordError({"error", {}, {}, {}, false});
    const QFileInfo directory(crashlytics.store().directory());
    const QFileInfo report(reports().last());
    EXPECT_EQ(directory.permissions() & kOthers, 0);
    EXPECT_EQ(report.permissions() & kOthers, 0);
    EXPECT_TRUE(report.permissions().testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

TEST(CrashReportFolders, EveryFolderOfTheReportsIsOwnerOnly)
{
    constexpr QFileDevice::Permissions kOpenFolder =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const bool leftOpenBefore : {false, true}) {
        SCOPED_TRACE(leftOpenBefore ? "folders an older version left 0755" : "new folders");
        QTemporaryDir root;
        const QString data = root.filePath("data");
        const QString reports = data + "/crashlytics";
        if (leftOpenBefore) {
            ASSERT_TRUE(QDir().mkpath(reports + "/lindmar"));
            for (const QString& folder : QStringList{data, reports, reports + "/lindmar"})
                ASSERT_TRUE(QFile::setPermissions(folder, kOpenFolder));
        }
        FirebaseCrashlytics crashlytics(reports + "/lindmar", reports);
        crashlytics.recordError({"error", {}, {}, {}, false});
        ASSERT_EQ(crashlytics.store().reportFiles().size(), 1);
        for (const QString& folder : QStringList{reports, reports + "/lindmar"})
            EXPECT_EQ(QFileInfo(folder).permissions() & kOthers, 0) << folder.toStdString();
        // Above the reports' own folders only what the reports made.
        EXPECT_EQ((QFileInfo(data).permissions() & kOthers) == 0, !leftOpenBefore);
    }
}

TEST_F(FirebaseCrashlyticsTest, WritesNothingWhileCollectionIsOff)
{
    crashlytics.setCollectionEnabled(false);
    crashlytics.recordError({"error", {}, {}, {}, true});
    EXPECT_TRUE(reports().isEmpty());
    crashlytics.setCollectionEnabled(true);
    crashlytics.recordError({"error", {}, {}, {}, true});
    EXPECT_EQ(reports().size(), 1);
}

} // namespace
} // namespace firebase
