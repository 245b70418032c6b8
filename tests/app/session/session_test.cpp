#include "app/config/default_config.h"

#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/config/session_watch.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/firebase_database.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/support/qt_printers.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"

#include <QLabel>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

namespace keys = local_repo_keys;

const QString kForcedLogout = QStringLiteral("Your account has been logged into another device");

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
        (void)ts::waitFor([] { return false; }, 200ms);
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

TEST_F(SessionTest, LogoutWithAnUnreadableNotificationStillRemovesTheTokenAndEndsTheModes)
{
    PushNotification kept{.body = QStringLiteral("Class at 5"), .notificationId = QStringLiteral("n1")};
    kept.receivedAt = 1000;
    (void)LocalRepo::writeTextList(keys::kPushNotifications, {QStringLiteral("{broken"), kept.toJson()});
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 200}, {"result", "custom"}}));
    ts::runTask(DefaultConfig::firebaseLogin());
    ASSERT_TRUE(flavorFirebaseApp().auth().currentUser());
    (void)LocalRepo().enableGuestMode();
    FlavorConfig::instance().guestMode = true;
    FlavorConfig::instance().testMode = true;

    DefaultConfig::logOut(top());

    EXPECT_EQ(LocalRepo().getAuth(), QString()) << "wiped at once";
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    EXPECT_FALSE(flavorFirebaseApp().auth().currentUser());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});
    SharedStore::closeForTesting();
    EXPECT_FALSE(LocalRepo::hasKey(keys::kAuthorization)) << "and on disk";
    EXPECT_EQ(LocalRepo().getUserData(), std::nullopt);
    EXPECT_EQ(LocalRepo().isGuestUser(), std::nullopt);
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), QStringList{kept.toJson()});
    EXPECT_EQ(LocalRepo().getLastLoginUserId(), QStringLiteral("41"));
}

TEST_F(SessionTest, LogoutDropsTheDownloadsUnlessTheConfigurationSaysZero)
{
    struct Case {
        const char* name;
        std::optional<RemoteText> removeDownloads;
        bool dropped;
    };
    const std::vector<Case> cases = {
        {"no configuration", std::nullopt, true},
        {"switch absent", RemoteText(), true},
        {"switch 1", QStringLiteral("1"), true},
        {"switch 0", QStringLiteral("0"), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FlavorConfig::instance().remoteAppConfig.reset();
        if (test.removeDownloads) {
            ConfigurationModel configuration;
            configuration.basicRemoteConfig.REMOVE_DOWNLOAD_ON_LOGOUT = *test.removeDownloads;
            FlavorConfig::instance().remoteAppConfig = configuration;
        }
        EXPECT_EQ(DefaultConfig::getDownlaodClear(), test.dropped);
        (void)LocalRepo().setDownloadedVideos(QStringLiteral("[]"));
        showHome();
        DefaultConfig::logOut(top());
        EXPECT_EQ(LocalRepo().getDownloadedVideos().has_value(), !test.dropped);
    }
    FlavorConfig::instance().remoteAppConfig.reset();
    (void)LocalRepo::writeText(keys::kConfiguration, QStringLiteral("{unreadable"));
    EXPECT_TRUE(DefaultConfig::getDownlaodClear()) << "an unreadable cached configuration";
}

TEST_F(SessionTest, TheWatchLogsOutOnlyWhenAnotherDeviceSignsIn)
{
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ASSERT_TRUE(SessionWatch::isRunning());
    for (const char* thisDevice : {"", "  "}) {
        setLoginDevice(thisDevice);
        settle();
    }
    EXPECT_EQ(LocalRepo().getAuth(), QStringLiteral("t0k"));
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Home")});

    FlavorConfig::instance().guestMode = true;
    setLoginDevice("other-device");
    ASSERT_TRUE(ts::waitFor([this] { return openingsShown() == 1; }));
    EXPECT_EQ(LocalRepo().getAuth(), QString());
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});
    const std::optional<tk::SnackBar>& message = tk::Messenger::of(top()).currentSnackBar();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, kForcedLogout);
    EXPECT_FALSE(SessionWatch::isRunning());
}

TEST_F(SessionTest, OneWatchRunsAtATimeAndNoneAfterLogoutUntilTheNextHomeScreen)
{
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    DefaultConfig::logOut(top());
    EXPECT_FALSE(SessionWatch::isRunning());
    setLoginDevice("other-device");
    settle();
    EXPECT_EQ(openingsShown(), 1) << "the logout's welcome screen only";

    ts::runTask(DefaultConfig::manageUserLogin(top()));
    EXPECT_FALSE(SessionWatch::isRunning()) << "nobody signed in";

    signIn();
    showHome();
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    setLoginDevice("");
    setLoginDevice("third-device");
    ASSERT_TRUE(ts::waitFor([this] { return openingsShown() == 2; }));
    settle();
    EXPECT_EQ(openingsShown(), 2) << "one forced logout";
    EXPECT_EQ(LocalRepo().getAuth(), QString());
}

TEST_F(SessionTest, FirebaseLoginFetchesATokenOnlyWhenNobodyIsSignedIn)
{
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 200}, {"result", "custom"}}));
    for (int call = 0; call < 2; ++call) {
        ts::runTask(DefaultConfig::firebaseLogin());
    }
    EXPECT_EQ(flavorFirebaseApp().auth().currentUser()->uid, QStringLiteral("uid-41"));
    EXPECT_EQ(server.requestsTo(u"/api/auth/getFirebaseLoginToken").size(), 1);

    DefaultConfig::firebaseLogout();
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 500}}, 500));
    EXPECT_ANY_THROW(ts::runTask(DefaultConfig::firebaseLogin())) << "a failed token fetch fails the sign-in";
}

TEST_F(SessionTest, PurchasedCoursesArePreloadedOnlyForAStoredUser)
{
    server.on("GET", "/api/get/mycoursev2",
              FakeReply::json({{"status", 200}, {"data", tk::Json::array({samples::myCourseJson()})}}));
    ts::runTask(DefaultConfig::handleMyCourses());
    ASSERT_EQ(LocalRepo().getMyCourses().size(), 1);
    EXPECT_EQ(server.requests().constLast().queryValue(u"userid"), QStringLiteral("41"));

    server.on("GET", "/api/get/mycoursev2", FakeReply::json({{"status", 500}}, 500));
    ts::runTask(DefaultConfig::handleMyCourses());
    EXPECT_EQ(LocalRepo().getMyCourses().size(), 1) << "a failure keeps the stored list and is not thrown";

    (void)LocalRepo::removeKey(keys::kUserId);
    server.clearRequests();
    ts::runTask(DefaultConfig::handleMyCourses());
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
