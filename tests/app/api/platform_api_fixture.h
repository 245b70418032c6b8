#pragma once

// The app's API client pointed at a local platform of the test suite's own,
// signed in as the demo student.

#include "app/api/network_helper.h"
#include "config/build_tree.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/platform_process.h"

#include <chrono>
#include <memory>
#include <utility>

class PlatformApiTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_FALSE(platform->origin().isEmpty()) << "lindmar-platform did not start";
        FlavorConfig& config = FlavorConfig::instance();
        config.baseUrl = platform->origin() + QStringLiteral("/api/");
        config.baseUrlAlias = config.baseUrl;
        signIn(QStringLiteral("demo-token"), QStringLiteral("58213"));
    }

    static void SetUpTestSuite()
    {
        platform = std::make_unique<ts::PlatformProcess>(build_tree::buildPath(QStringLiteral("bin/lindmar-platform")),
                                                         QStringList());
    }
    static void TearDownTestSuite() { platform.reset(); }

    template<typename T>
    static T run(QCoro::Task<T> task)
    {
        return ts::runTask(std::move(task), std::chrono::seconds(15));
    }

    static inline std::unique_ptr<ts::PlatformProcess> platform;
    NetworkHelper api;
};
