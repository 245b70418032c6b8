/*
 * Runs the splash on a clock the test moves by hand, through three ends: a configuration error,
 * the welcome screen and home. Server replies and cached data are put in place before start(), and
 * the clock moves only once the splash timer is pending, since time advanced earlier would not
 * count towards it.
 */
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using fixture::configurationReply;
using ts::FakeReply;

class SplashTest : public fixture::AppRootTest {};

TEST_F(SplashTest, AFirstStartWithoutServerOrCacheStopsWithTheConfigurationError)
{
    start();
    EXPECT_TRUE(shows(QStringLiteral("Error : 1003")));
    clock.advance(5s);
    EXPECT_TRUE(onSplash());
}

TEST_F(SplashTest, ASignedOutUserReachesTheWelcomeScreenAfterTheSplashTime)
{
    server.on("GET", "/api/get/configuration", FakeReply::json(configurationReply()));
    serveAppSettings();
    start();
    ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(1500ms) > 0; }));
    // Checks the limit from both sides: at 1499 ms the splash is still there, and one more
    // millisecond makes 1500.
    clock.advance(1499ms);
    EXPECT_TRUE(onSplash());
    clock.advance(1ms);
    EXPECT_TRUE(shows(QStringLiteral("Login to continue")));
    // A single route means the splash was replaced and not left underneath.
    EXPECT_EQ(m_navigator->routes().size(), 1U);
}

TEST_F(SplashTest, ASignedInUserReachesHomeOnTheCachedConfiguration)
{
    (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(configurationReply()["data"]));
    serveAppSettings();
    start();
    ASSERT_TRUE(ts::waitFor([&] { return clock.pendingTimersDueWithin(1500ms) > 0; }));
    clock.advance(1500ms);
    EXPECT_TRUE(shows(QStringLiteral("Home")));
    EXPECT_EQ(m_navigator->routes().size(), 1U);
}

} // namespace
