#pragma once

#include "app/config/flavor_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "platform/firebase/app/firebase_app.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QTemporaryDir>

#include <optional>

namespace fixture {

// The app's root with the sample user "41" (Asha) signed in, the Firebase
// app's database in memory and the device id in the test's own folder.
class HomeTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        FlavorConfig& config = flavor();
        m_savedFirebaseUrl = config.firebaseUrl;
        m_savedFirebaseOptions = config.firebaseOptions;
        firebase::FirebaseOptions options = config.firebaseOptions.value_or(firebase::FirebaseOptions{});
        options.databaseUrl.clear();
        config.firebaseOptions = options;
        config.firebaseUrl = QString();
        Utility::useDeviceIdFileForTesting(m_deviceDir.filePath(QStringLiteral("device_id")));
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    }

    void TearDown() override
    {
        AppRootTest::TearDown();
        FlavorConfig& config = flavor();
        firebase::FirebaseApp::deleteApp(config.alias.value_or(QString()));
        config.firebaseUrl = m_savedFirebaseUrl;
        config.firebaseOptions = m_savedFirebaseOptions;
        config.testMode = false;
    }

    // The slider answers with `banners` (records of get/slider).
    void serveBanners(const tk::Json& banners)
    {
        server.on("GET", "/api/get/slider",
                  FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", banners}, {"total", banners.size()}}));
    }

private:
    std::optional<QString> m_savedFirebaseUrl;
    std::optional<firebase::FirebaseOptions> m_savedFirebaseOptions;
    QTemporaryDir m_deviceDir;
};

} // namespace fixture
