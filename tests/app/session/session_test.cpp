/*
 * Checks how a session ends: by the user's own logout, by another device signing in, and with
 * replies that arrive once it is over. The tests start from the signed-in user of the fixture,
 * call the configuration's session functions and then compare the store, the Firebase user and the
 * screen stack. Where a value has to be gone from disk too, the store is closed so that the next
 * read comes from its file. The last test runs one scenario over a table of requests, each
 * answered only after the session has ended.
 */
#include "app/config/default_config.h"

#include "app/api/main_network_client.h"
#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/config/session_watch.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/home/slider_data.h"
#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/os/download_directory.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers/fake_download_manager.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/session/session_fixture.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/support/fixture_file.h"
#include "tests/support/qt_printers.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

namespace keys = local_repo_keys;

// Compared word for word with the snack bar's text, so a change of the app's message has to be
// made here as well.
const QString kForcedLogout = QStringLiteral("Your account has been logged into another device");

// The unreadable entry stands first in the list, so a logout that stopped at it would leave the
// token, the modes and the second notification unhandled.
TEST_F(SessionTest, LogoutWithAnUnreadableNotificationStillRemovesTheTokenAndEndsTheModes)
{
    PushNotification kept{.body = QStringLiteral("Class at 5"), .notificationId = QStringLiteral("n1")};
    kept.receivedAt = 1000;
    (void)LocalRepo::writeTextList(keys::kPushNotifications, {QStringLiteral("{broken"), kept.toJson()});
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    // The token in this reply is the one the fake sign-in server was just told to accept; with
    // different texts the Firebase sign-in would fail.
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 200}, {"result", "custom"}}));
    ts::runTask(DefaultConfig::firebaseLogin());
    // Makes sure there is a Firebase user to sign out, or the check after the logout would prove
    // nothing.
    ASSERT_TRUE(flavorFirebaseApp().auth().currentUser());
    (void)LocalRepo().enableGuestMode();
    // Guest mode is kept twice, in the store by the call above and here in memory. Logging out has
    // to end both, and test mode as well.
    FlavorConfig::instance().guestMode = true;
    FlavorConfig::instance().testMode = true;

    DefaultConfig::logOut(top());

    // Read before the store is closed, so this sees the value in memory; the check on disk follows
    // separately.
    EXPECT_EQ(LocalRepo().getAuth(), QString()) << "wiped at once";
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    EXPECT_FALSE(flavorFirebaseApp().auth().currentUser());
    // The home screen is gone from the stack and not merely covered, so there is no way back to
    // it.
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});
    // From here on values are read from the file again.
    SharedStore::closeForTesting();
    EXPECT_FALSE(LocalRepo::hasKey(keys::kAuthorization)) << "and on disk";
    EXPECT_EQ(LocalRepo().getUserData(), std::nullopt);
    EXPECT_EQ(LocalRepo().isGuestUser(), std::nullopt);
    // The readable notification survives the logout unchanged, and the broken entry is dropped
    // from the list.
    EXPECT_EQ(LocalRepo::readOptTextList(keys::kPushNotifications), QStringList{kept.toJson()});
    // The id of the last user outlives the wipe, although the user's data does not.
    EXPECT_EQ(LocalRepo().getLastLoginUserId(), QStringLiteral("41"));
}

// Dropping is the default: only an explicit "0" keeps the downloads, and a missing configuration
// or switch counts as consent to remove.
TEST_F(SessionTest, LogoutDropsTheDownloadsUnlessTheConfigurationSaysZero)
{
    struct Case {
        const char* name;
        // Two levels of absence are told apart: no value here means no configuration at all, while
        // an empty RemoteText means a configuration without the switch.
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
        // Cleared for each case, so a configuration set by the previous one cannot decide this
        // one.
        FlavorConfig::instance().remoteAppConfig.reset();
        if (test.removeDownloads) {
            ConfigurationModel configuration;
            configuration.basicRemoteConfig.REMOVE_DOWNLOAD_ON_LOGOUT = *test.removeDownloads;
            FlavorConfig::instance().remoteAppConfig = configuration;
        }
        EXPECT_EQ(DefaultConfig::getDownlaodClear(), test.dropped);
        (void)LocalRepo().setDownloadedVideos(QStringLiteral("[]"));
        // Made anew for each case, so every round starts with exactly the one task added below.
        const fixture::FakeDownloads downloads;
        downloads.manager->tasks.append({.taskId = QStringLiteral("task-1"),
                                         .filename = QStringLiteral("lecture.mp4"),
                                         .savedDir = os::downloadDirectory()});
        const QString file = downloads.manager->tasks.front().filePath();
        // No task points to this file, so its removal shows that the logout goes beyond the files
        // of the listed tasks.
        const QString package = os::downloadDirectory() + QStringLiteral("/zel/7/index.m3u8");
        for (const QString& path : {file, package}) {
            // The nested folders have to exist before the file can be created; the files
            // themselves stay empty, as only their existence is checked.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile made(path);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        // The logout of the previous case left the opening screen on the stack, so a home screen
        // is pushed again for this one.
        showHome();
        DefaultConfig::logOut(top());
        // Records, tasks and both files must agree: either all of them are dropped or all are
        // kept. A record without its file would offer a video that cannot be played.
        EXPECT_EQ(LocalRepo().getDownloadedVideos().has_value(), !test.dropped);
        // The tasks and files go with the records.
        EXPECT_EQ(downloads.manager->tasks.size(), test.dropped ? 0 : 1);
        EXPECT_EQ(QFile::exists(file), !test.dropped);
        EXPECT_EQ(QFile::exists(package), !test.dropped);
        // In the "0" case the files are still there, and they would otherwise stay behind after
        // the test.
        QDir(os::downloadDirectory()).removeRecursively();
    }
    // With nothing in memory the decision falls back to the cached text. Text that cannot be
    // parsed is treated like no configuration, so the downloads are dropped.
    FlavorConfig::instance().remoteAppConfig.reset();
    (void)LocalRepo::writeText(keys::kConfiguration, QStringLiteral("{unreadable"));
    EXPECT_TRUE(DefaultConfig::getDownlaodClear()) << "an unreadable cached configuration";
}

// An empty or blank device id must not end the session; a different id must, and it has to clear
// the same things as a logout by hand.
TEST_F(SessionTest, TheWatchLogsOutOnlyWhenAnotherDeviceSignsIn)
{
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ASSERT_TRUE(SessionWatch::isRunning());
    // Each value is given time to take effect before the next is set, so both are seen separately
    // and the checks below come after any reaction to them.
    for (const char* thisDevice : {"", "  "}) {
        setLoginDevice(thisDevice);
        settle();
    }
    EXPECT_EQ(LocalRepo().getAuth(), QStringLiteral("t0k"));
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Home")});

    // Set so that the check after the forced logout shows that the modes end on this path too.
    FlavorConfig::instance().guestMode = true;
    setLoginDevice("other-device");
    // The logout is a reaction to the database change and comes through the event loop, so it has
    // to be waited for.
    ASSERT_TRUE(ts::waitFor([this] { return openingsShown() == 1; }));
    EXPECT_EQ(LocalRepo().getAuth(), QString());
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});
    // Looked up from the new top screen, which means the message has to outlast the change of
    // screens to be read.
    const std::optional<tk::SnackBar>& message = tk::Messenger::of(top()).currentSnackBar();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, kForcedLogout);
    // The watch stops itself along with the session it guarded.
    EXPECT_FALSE(SessionWatch::isRunning());
}

// Starts the watch twice in each of two sessions, then counts opening screens, since a second
// watch would show as a second forced logout.
TEST_F(SessionTest, OneWatchRunsAtATimeAndNoneAfterLogoutUntilTheNextHomeScreen)
{
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    DefaultConfig::logOut(top());
    EXPECT_FALSE(SessionWatch::isRunning());
    // With the watch stopped, a change of the login node must bring no reaction; the single
    // opening screen comes from the logout above.
    setLoginDevice("other-device");
    settle();
    EXPECT_EQ(openingsShown(), 1) << "the logout's welcome screen only";

    // Starting the watch requires a signed-in user, so this call ends without one running.
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    EXPECT_FALSE(SessionWatch::isRunning()) << "nobody signed in";

    // Signing in again and showing a home screen gives the second session that the two starts
    // below belong to.
    signIn();
    showHome();
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    ts::runTask(DefaultConfig::manageUserLogin(top()));
    setLoginDevice("");
    setLoginDevice("third-device");
    // The count carries over from the first session: one opening screen from there and one from
    // this forced logout make two.
    ASSERT_TRUE(ts::waitFor([this] { return openingsShown() == 2; }));
    // Gives a possible second logout time to happen; checking right away would pass even with two
    // watches.
    settle();
    EXPECT_EQ(openingsShown(), 2) << "one forced logout";
    EXPECT_EQ(LocalRepo().getAuth(), QString());
}

// The second call finds the Firebase user of the first and asks for nothing, so two calls make one
// request.
TEST_F(SessionTest, FirebaseLoginFetchesATokenOnlyWhenNobodyIsSignedIn)
{
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 200}, {"result", "custom"}}));
    for (int call = 0; call < 2; ++call) {
        ts::runTask(DefaultConfig::firebaseLogin());
    }
    EXPECT_EQ(flavorFirebaseApp().auth().currentUser()->uid, QStringLiteral("uid-41"));
    EXPECT_EQ(server.requestsTo(u"/api/auth/getFirebaseLoginToken").size(), 1);

    // Without this the user would still be signed in, and the call below would return before
    // reaching the failing reply.
    DefaultConfig::firebaseLogout();
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"status", 500}}, 500));
    EXPECT_ANY_THROW(ts::runTask(DefaultConfig::firebaseLogin())) << "a failed token fetch fails the sign-in";
}

// The preload sends the stored user's id, keeps the old list on failure and does nothing without
// an id.
TEST_F(SessionTest, PurchasedCoursesArePreloadedOnlyForAStoredUser)
{
    server.on("GET", "/api/get/mycoursev2",
              FakeReply::json({{"status", 200}, {"data", tk::Json::array({samples::myCourseJson()})}}));
    ts::runTask(DefaultConfig::handleMyCourses());
    ASSERT_EQ(LocalRepo().getMyCourses().size(), 1);
    EXPECT_EQ(server.requests().constLast().queryValue(u"userid"), QStringLiteral("41"));

    // The same address now fails. The call must return normally and leave the one course stored
    // before.
    server.on("GET", "/api/get/mycoursev2", FakeReply::json({{"status", 500}}, 500));
    ts::runTask(DefaultConfig::handleMyCourses());
    EXPECT_EQ(LocalRepo().getMyCourses().size(), 1) << "a failure keeps the stored list and is not thrown";

    (void)LocalRepo::removeKey(keys::kUserId);
    // Forgets the two earlier requests, so the count below covers this call alone.
    server.clearRequests();
    ts::runTask(DefaultConfig::handleMyCourses());
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace

namespace {

// A request asked in one session and answered after its logout.
struct LateReply {
    const char* name;
    // The address the request goes to. It is used twice, to set the delayed reply and to see that
    // the request has arrived.
    QString path;
    FakeReply reply;
    // Starts the request. It is a function and not a task, so nothing is sent until the loop
    // reaches the case.
    std::function<QCoro::Task<>()> ask;
    // Whether nothing of the reply is left, asked in memory and again after a
    // restart of the store.
    std::function<bool()> leftNothing;
};

// This and the helpers below discard the result, which gives requests of different result types
// the one signature the table needs.
QCoro::Task<> askProfile()
{
    (void)co_await LocalRepo().getUserProfileData(true);
}

QCoro::Task<> askPlayedVideos()
{
    (void)co_await LocalRepo().getPlayedVideos(QStringLiteral("12"));
}

QCoro::Task<> askSocialLinks()
{
    (void)co_await NetworkHelper().getSocialLinkJson();
}

// The address is taken by value because the coroutine may still need it after the caller's string
// is gone.
QCoro::Task<> askAppSettings(QString documentUrl)
{
    (void)co_await NetworkHelper().handleAppSettingsJson(std::move(documentUrl));
}

QCoro::Task<> askAppSettingsUrl()
{
    (void)co_await NetworkHelper().getAppSettings();
}

QCoro::Task<> askSlider()
{
    (void)co_await NetworkHelper().getSlider(tk::Json::object());
}

QCoro::Task<> askQuickLinks()
{
    // Made first: GCC 12 destroys a defaulted argument of a call inside a
    // co_await twice.
    QCoro::Task<ApiResponse> call =
        MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("get/quick_links"));
    (void)co_await std::move(call);
}

// The update is started and not awaited, so this task ends at once while the work goes on. The
// flag for it therefore tells nothing, and the test adds a fixed wait after the session's end.
QCoro::Task<> startProfilePhotoUpdate()
{
    LocalRepo().updateUserProfileData(QStringLiteral("https://cdn.example.com/aadhaar.jpg"));
    co_return;
}

bool lacks(const QString& key)
{
    return !LocalRepo::hasKey(key);
}

} // namespace

// Each case signs in, sends one request, ends the session before the answer and then looks for
// what the answer would have left. The user's own token must be gone each time as well.
TEST_F(SessionTest, AReplyLandingAfterLogoutLeavesNothingOfIt)
{
    const tk::Json profile = samples::userProfileJson();
    const QString socialLinks = server.url(QStringLiteral("/files/social.json")).toString();
    const QString settingsDocument = server.url(QStringLiteral("/files/settings.json")).toString();
    // The token would be accepted, so if the late Firebase sign-in were carried through, a user
    // would appear and the case would fail.
    auth.acceptCustomToken(QStringLiteral("custom"), QStringLiteral("uid-41"));
    // The next request of the next session, to see the cookies it carries.
    server.on("GET", "/api/probe", FakeReply::json({{"status", 200}}));
    // Sends a request of its own on each call and returns the cookies it carried, so the check
    // sees what is in the jar at that moment.
    const auto probeCookie = [this] {
        (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("probe")));
        return server.requestsTo(u"/api/probe").constLast().header("Cookie");
    };

    // Most rows look for a key in the store. The others ask for what their reply would change
    // elsewhere: the Firebase user, the next request's cookies and the number of expired-session
    // calls, which a late 401 must leave at zero.
    const std::vector<LateReply> cases = {
        {"my courses", QStringLiteral("/api/get/mycoursev2"),
         FakeReply::json({{"status", 200}, {"data", tk::Json::array({samples::myCourseJson()})}}),
         &DefaultConfig::handleMyCourses, [] { return lacks(keys::kMyCourses); }},
        {"user profile", QStringLiteral("/api/get/get_user_dt"),
         FakeReply::json({{"status", 200}, {"data", tk::Json::array({profile})}}), &askProfile,
         [] { return lacks(keys::kUserProfileData); }},
        {"profile's Aadhaar image", QStringLiteral("/api/get/get_user_dt"),
         FakeReply::json({{"status", 200}, {"data", tk::Json::array({profile})}}), &startProfilePhotoUpdate,
         [] { return lacks(keys::kUserProfileData); }},
        {"played videos", QStringLiteral("/api/get/getVideoCompletion"),
         FakeReply::json({{"status", 200}, {"data", {{"901", 1}}}}), &askPlayedVideos,
         [] { return lacks(keys::courseVideoHistory(QStringLiteral("12"))); }},
        {"social links", QStringLiteral("/files/social.json"),
         FakeReply::json(tk::Json::array({{{"type", "PHONE"}, {"url", "x"}, {"position", 1}}})), &askSocialLinks,
         [] { return lacks(keys::kSocialMediaLinks); }},
        {"app settings document", QStringLiteral("/files/settings.json"),
         FakeReply::json({{"tiles", tk::Json::array()}}),
         [settingsDocument] { return askAppSettings(settingsDocument); },
         [] { return lacks(keys::kAppSettingsJsonData) && lacks(keys::kAppSettingsJson); }},
        {"social links address", QStringLiteral("/api/get/appsettingsurlv2"),
         FakeReply::json({{"status", 200}, {"data", ""}, {"social_links_url", "https://links.example/s.json"}}),
         &askAppSettingsUrl, [] { return lacks(keys::kSocialLinksJson); }},
        {"remote configuration", QStringLiteral("/api/get/configuration"),
         FakeReply::json(ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"))),
         &DefaultConfig::handleRemoteAppConfiguration, [] { return lacks(keys::kConfiguration); }},
        {"Firebase sign-in", QStringLiteral("/api/auth/getFirebaseLoginToken"),
         FakeReply::json({{"status", 200}, {"result", "custom"}}), &DefaultConfig::firebaseLogin,
         [] { return !flavorFirebaseApp().auth().currentUser(); }},
        {"a cookie", QStringLiteral("/api/get/quick_links"),
         FakeReply::json({{"status", 200}}).withHeader("Set-Cookie", "sid=of-41; Path=/"), &askQuickLinks,
         [&probeCookie] { return probeCookie().isEmpty(); }},
        {"a 401", QStringLiteral("/api/get/slider"), FakeReply::json({{"status", 401}}, 401), &askSlider,
         [this] { return sessionExpiredCalls == 0; }},
    };
    for (const LateReply& late : cases) {
        SCOPED_TRACE(late.name);
        // Each case on a store of its own signed-in user only.
        (void)LocalRepo::clearAll();
        // The store was just emptied, so the user has to be written again before the request is
        // made.
        signIn();
        (void)LocalRepo().setSocialNetworksJsonUrl(socialLinks);
        // Any method is matched, so the row need not say how its request is sent. The 300 ms leave
        // time to end the session before the reply comes.
        server.on("*", late.path, late.reply.delayedBy(300ms));
        // Two rows use the same profile address. Without clearing, the request of the first would
        // satisfy the wait of the second before anything was sent.
        server.clearRequests();
        const std::shared_ptr<bool> ended = inFlight(late.ask());
        // The session may end only once the request is on its way. If it never arrives, the
        // failure is recorded and the remaining cases still run.
        if (!ts::waitFor([&] { return !server.requestsTo(late.path).isEmpty(); })) {
            ADD_FAILURE() << "not asked";
            continue;
        }

        // Ends the session without going through the screens, so no home screen is needed for each
        // case.
        DefaultConfig::endSession(true);
        // Ended tasks are required before going on, as a reply of this case could otherwise write
        // into the next one's store.
        ASSERT_TRUE(ts::waitFor([&] { return *ended; }));
        // The change of a started operation runs on after its call.
        (void)ts::waitFor([] { return false; }, 500ms);
        EXPECT_TRUE(late.leftNothing()) << "in memory";
        // The second look reads from the file, which catches a late value that was written to disk
        // but not visible in memory.
        SharedStore::closeForTesting();
        EXPECT_TRUE(late.leftNothing()) << "after a restart";
        EXPECT_FALSE(LocalRepo::hasKey(keys::kAuthorization));
    }
}
