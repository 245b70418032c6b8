#include "app/screens/splash/splash.h"

#include "app/config/lindmar_flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/main/feature_controllers.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/fixture_file.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

tk::Json configurationReply()
{
    return ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"));
}

FlavorConfig& flavor()
{
    static FlavorConfig& config = []() -> FlavorConfig& {
        FlavorConfig& made = buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
        addPlaceholderScreens(ScreenFactories::shared());
        tk::setAnimationsEnabled(false);
        return made;
    }();
    return config;
}

// The root as the app has it: the controllers' scope around the navigator,
// which opens on the splash page; the API root is the loopback server.
class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        FlavorConfig& config = flavor();
        config.baseUrl = server.url(QStringLiteral("api/")).toString();
        config.baseUrlAlias = config.baseUrl;
        config.remoteAppConfig.reset();
        config.testMode = false;
        config.guestMode = false;
        server.setFallback([](const ts::RecordedRequest&) { return FakeReply::drop(); });
    }

    void TearDown() override
    {
        m_window.reset();
        SharedStore::closeForTesting();
    }

    void start()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        auto* scope = new tk::ProviderScope;
        provideFeatureControllers(*scope);
        m_navigator = new tk::Navigator(scope);
        scope->setChild(m_navigator);
        (new QVBoxLayout(m_window.get()))->addWidget(scope);
        (void)m_navigator->push(tk::pageRoute(new Splash));
        m_window->show();
    }

    void serveAppSettings()
    {
        const std::string documentUrl = server.url(QStringLiteral("settings.json")).toString().toStdString();
        server.on("GET", "/api/get/appsettingsurlv2",
                  FakeReply::json({{"status", 200}, {"data", documentUrl}, {"social_links_url", ""}}));
        server.on("GET", "/settings.json",
                  FakeReply::json({{"tiles", tk::Json::array({{{"title", "Courses"}, {"type", "COURSES"}}})},
                                   {"nav_drawer", tk::Json::array()}}));
    }

    [[nodiscard]] bool shows(const QString& text) const
    {
        return ts::waitFor([&] { return ts::showsText(m_window.get(), text); });
    }

    [[nodiscard]] bool onSplash() const { return m_navigator->routes().size() == 1 && m_window->findChild<Splash*>(); }

    ts::FakeHttpServer server;
    ts::FakeClock clock;
    tk::Navigator* m_navigator = nullptr;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
};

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
    clock.advance(1499ms);
    EXPECT_TRUE(onSplash());
    clock.advance(1ms);
    EXPECT_TRUE(shows(QStringLiteral("Opening")));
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
