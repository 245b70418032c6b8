/*
 * Checks where PackageInfo::fromPlatform() gets its values: from the build settings by default, or
 * from a source function installed by a test. An installed source stays in force for later calls
 * until an empty one replaces it, and what it throws comes out of the task.
 */
#include "platform/os/package_info.h"

#include "config/build_settings.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class PackageInfoTest : public ::testing::Test {
protected:
    // The source is shared by the whole process, so it is removed after each test, even one that
    // failed halfway.
    void TearDown() override { os::PackageInfo::setSourceForTesting({}); }
};

void expectBuildSettings(const os::PackageInfo& info)
{
    EXPECT_EQ(info.appName, QString::fromUtf8(settings::kAppName));
    EXPECT_EQ(info.packageName, QString::fromUtf8(settings::kPackageName));
    EXPECT_EQ(info.version, QString::fromUtf8(settings::kAppVersion));
    EXPECT_EQ(info.buildNumber, QString::fromUtf8(settings::kAppBuildNumber));
}

TEST_F(PackageInfoTest, ComesFromTheBuildSettingsAndIsReadyAtOnce)
{
    QCoro::Task<os::PackageInfo> task = os::PackageInfo::fromPlatform();
    // This is asked before runTask gets to drive the task, so it shows that the default values
    // need no waiting.
    EXPECT_TRUE(task.isReady());
    expectBuildSettings(ts::runTask(std::move(task)));
}

TEST_F(PackageInfoTest, AnInstalledSourceAnswersUntilRemoved)
{
    os::PackageInfo::setSourceForTesting([] {
        return os::PackageInfo{QStringLiteral("Test"), QStringLiteral("test.package"), QStringLiteral("2.10.0"),
                               QStringLiteral("42")};
    });
    const os::PackageInfo info = ts::runTask(os::PackageInfo::fromPlatform());
    EXPECT_EQ(info.packageName, QStringLiteral("test.package"));
    EXPECT_EQ(info.version, QStringLiteral("2.10.0"));

    os::PackageInfo::setSourceForTesting({});
    expectBuildSettings(ts::runTask(os::PackageInfo::fromPlatform()));
}

TEST_F(PackageInfoTest, AnUnreadablePackageFailsTheTask)
{
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which does not fit a source.
    os::PackageInfo::setSourceForTesting([]() -> os::PackageInfo { throw std::runtime_error("no package"); });
    EXPECT_THROW((void)ts::runTask(os::PackageInfo::fromPlatform()), std::runtime_error);
}

} // namespace
