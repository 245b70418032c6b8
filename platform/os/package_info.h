#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace os {

// What the running app's package says about itself.
struct PackageInfo {
    QString appName;
    QString packageName;
    // The marketing version, dot-separated ("1.2.3").
    QString version;
    QString buildNumber;

    // Reads the package information: the build settings of this build, or
    // what a test installed. Throws when it cannot be read.
    [[nodiscard]] static QCoro::Task<PackageInfo> fromPlatform();

    // For tests only: `source` answers fromPlatform() from now on (it may
    // throw to simulate an unreadable package); an empty function goes back
    // to the build settings.
    static void setSourceForTesting(std::function<PackageInfo()> source);
};

} // namespace os
