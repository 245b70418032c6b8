/*
 * Fills FlavorConfig's appVersion on first need; getAppVersion waits for the fill, while
 * setAppVersion detaches it.
 */
#include "app/config/app_version.h"

#include "app/config/flavor_config.h"
#include "app/storage/utility.h"
#include "platform/os/package_info.h"
#include "toolkit/async/detach.h"

namespace {

QCoro::Task<> fillAppVersion()
{
    const os::PackageInfo package = co_await os::PackageInfo::fromPlatform();
    FlavorConfig::instance().appVersion = int(Utility::versionCodeAsInt(package.version));
}

} // namespace

QCoro::Task<int> getAppVersion()
{
    if (!FlavorConfig::instance().appVersion)
        co_await fillAppVersion();
    // A failed fill has already thrown out of the co_await, so the number is set here.
    co_return *FlavorConfig::instance().appVersion;
}

void setAppVersion()
{
    if (!FlavorConfig::instance().appVersion)
        tk::detach(fillAppVersion());
}
