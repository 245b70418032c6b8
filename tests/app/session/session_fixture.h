#pragma once

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/config/screen_id.h"
#include "app/config/session_watch.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/firebase_database.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QLabel>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

// A signed-in user "41" on the home screen of an app whose API is the fake
// server and whose Firebase app keeps its database in memory and signs in at
// a fake token server.
class SessionTest : public ApiTest {
protected:
    void SetUp() override
    {
        FlavorConfig& config = fixture::lindmarConfig();
        ApiTest::SetUp();
        m_saved = {config.firebaseUrl, config.firebaseOptions, config.remoteAppConfig};
        firebase::FirebaseOptions options = config.firebaseOptions.value_or(firebase::FirebaseOptions{});
        options.databaseUrl.clear();
        options.identityToolkitRoot = auth.root();
        options.secureTokenRoot = auth.root();
        config.firebaseOptions = options;
        config.firebaseUrl = QString();
        config.remoteAppConfig.reset();
        signIn();
        showHome();
    }

    void TearDown() override
    {
        SessionWatch::stop();
        FlavorConfig& config = FlavorConfig::instance();
        firebase::FirebaseApp::deleteApp(config.alias.value_or(QString()));
        config.firebaseUrl = m_saved.firebaseUrl;
        config.firebaseOptions = m_saved.firebaseOptions;
        config.remoteAppConfig = m_saved.remoteAppConfig;
        ApiTest::TearDown();
    }

    static void signIn() { (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson())); }

    void showHome() const
    {
        auto* home = new QLabel(QStringLiteral("Home"));
        home->setObjectName(QStringLiteral("Home"));
        app.navigator().push(tk::pageRoute(home));
    }

    [[nodiscard]] QWidget* top() const { return app.navigator().currentRoute()->content(); }

    // The stack bottom first, each screen by name.
    [[nodiscard]] QStringList stack() const
    {
        QStringList names;
        for (const tk::Route* route : app.navigator().routes())
            names.append(route->content()->objectName());
        return names;
    }

    [[nodiscard]] qsizetype openingsShown() const
    {
        return std::count_if(screens.requests().cbegin(), screens.requests().cend(),
                             [](const ScreenRequest& request) { return request.id == ScreenId::Opening; });
    }

    // The user's login node, which each sign-in sets to its device's id.
    static void setLoginDevice(const char* deviceId)
    {
        ts::runTask(flavorFirebaseApp().database().reference(QStringLiteral("userLogins/41")).set(deviceId));
    }

    // Runs the event loop a while, for reactions that must not come.
    static void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    }

    ts::FakeAuthServer auth{fixture::lindmarConfig().firebaseOptions->apiKey};
    fixture::RecordedScreens screens;
    ts::AppWindow app;

private:
    // What the fixture changes in the process-wide configuration.
    struct Saved {
        std::optional<QString> firebaseUrl;
        std::optional<firebase::FirebaseOptions> firebaseOptions;
        std::optional<ConfigurationModel> remoteAppConfig;
    } m_saved;
};

// Runs `task` on; the flag turns true once it has ended, however it ended.
template<typename T>
std::shared_ptr<bool> inFlight(QCoro::Task<T> task)
{
    auto ended = std::make_shared<bool>(false);
    tk::detach([](QCoro::Task<T> running, std::shared_ptr<bool> done) -> QCoro::Task<> {
        try {
            (void)co_await std::move(running);
        } catch (...) {}
        *done = true;
    }(std::move(task), ended));
    return ended;
}
