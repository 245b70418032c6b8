#pragma once

#include "config/build_tree.h"
#include "tests/support/platform_process.h"

#include <QString>

#include <cstdio>
#include <memory>

// lindmar-platform for a download benchmark; none, said on stderr, when it
// does not start.
inline std::unique_ptr<ts::PlatformProcess> startBenchPlatform()
{
    auto platform = std::make_unique<ts::PlatformProcess>(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                                          QStringList(), ts::PlatformProcess::Log::Keep);
    if (platform->origin().isEmpty()) {
        std::fprintf(stderr, "lindmar-platform did not start\n");
        return nullptr;
    }
    return platform;
}

// The address of the platform's generated file of `bytes`.
inline QString generatedFileUrl(const ts::PlatformProcess& platform, qint64 bytes)
{
    return platform.origin() + QStringLiteral("/media/generated/") + QString::number(bytes) + QStringLiteral(".bin");
}
