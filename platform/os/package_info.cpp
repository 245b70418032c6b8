#include "platform/os/package_info.h"

#include "config/build_settings.h"

#include <utility>

namespace os {
namespace {

std::function<PackageInfo()>& sourceForTesting()
{
    static std::function<PackageInfo()> source;
    return source;
}

PackageInfo fromBuildSettings()
{
    return PackageInfo{
        .appName = QString::fromUtf8(settings::kAppName),
        .packageName = QString::fromUtf8(settings::kPackageName),
        .version = QString::fromUtf8(settings::kAppVersion),
        .buildNumber = QString::fromUtf8(settings::kAppBuildNumber),
    };
}

} // namespace

// Nothing here waits, so the task has its value (or the source's exception)
// before it is first awaited.
QCoro::Task<PackageInfo> PackageInfo::fromPlatform()
{
    const auto& source = sourceForTesting();
    co_return source ? source() : fromBuildSettings();
}

void PackageInfo::setSourceForTesting(std::function<PackageInfo()> source)
{
    sourceForTesting() = std::move(source);
}

} // namespace os
