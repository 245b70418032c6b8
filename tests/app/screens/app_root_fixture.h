#pragma once

#include "app/config/lindmar_flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/main/feature_controllers.h"
#include "app/screens/account_screens.h"
#include "app/screens/splash/splash.h"
#include "app/storage/shared_store.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fixture_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace fixture {

using ts::FakeReply;

inline tk::Json configurationReply()
{
    return ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"));
}

inline FlavorConfig& flavor()
{
    static FlavorConfig& config = []() -> FlavorConfig& {
        FlavorConfig& made = buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
        addPlaceholderScreens(ScreenFactories::shared());
        addAccountScreens(ScreenFactories::shared());
        tk::setAnimationsEnabled(false);
        return made;
    }();
    return config;
}

// The root as the app has it: the controllers' scope around the navigator,
// which opens on the splash page; the API root is the loopback server.
class AppRootTest : public ::testing::Test {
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

    // The root with `first` (the splash when none) as its only page.
    void start(QWidget* first = nullptr)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        auto* scope = new tk::ProviderScope;
        provideFeatureControllers(*scope);
        m_navigator = new tk::Navigator(scope);
        scope->setChild(m_navigator);
        (new QVBoxLayout(m_window.get()))->addWidget(scope);
        (void)m_navigator->push(tk::pageRoute(first ? first : new Splash));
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

    [[nodiscard]] QWidget* window() const { return m_window.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
};

} // namespace fixture
