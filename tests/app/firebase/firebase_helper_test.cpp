/*
 * Runs FirebaseHelper, and the guest button built on it, against loopback database servers and
 * checks what is stored, which database a reference reaches and when an update is forced or a
 * guest login offered. SetUp points the shared FlavorConfig at the server "own" and fixes the app
 * version. A test then writes switches into the fake database, runs a helper call to its end and
 * compares the stored tree or the page on top. Because the configuration is shared, TearDown puts
 * the changed addresses and options back before the next test.
 */
#include "app/firebase/firebase_helper.h"

#include "app/config/flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/opening/guest_login_button.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "config/build_settings.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/database/value_listener.h"
#include "platform/os/package_info.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "tools/loopback-http/fake_database_server.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The institute's database and a linked institute's, both on loopback
// servers, under the Lindmar configuration.
class FirebaseHelperTest : public ApiTest {
protected:
    void SetUp() override
    {
        FlavorConfig& config = fixture::lindmarConfig();
        ApiTest::SetUp();
        // Saved before the url is redirected below. The braces fill Saved in the order of its
        // fields, so the two must stay in step.
        m_saved = {config.firebaseUrl, config.firebaseOptions};
        config.firebaseUrl = own.url().toString();
        // A temporary url left set would send dynamic references past "own", so each test starts
        // without one.
        config.temporaryFirebaseUrl.reset();
        // The id file lies in this fixture's temporary directory, so tests share no device id with
        // each other or with the machine.
        Utility::useDeviceIdFileForTesting(m_dir.filePath(QStringLiteral("device_id")));
        // The installed version that stored versions are compared with, unless a test sets
        // another.
        setAppVersion(QStringLiteral("1.9.2"));
    }

    void TearDown() override
    {
        FlavorConfig& config = FlavorConfig::instance();
        // Runs while both servers still exist, since the fixture's members are destroyed only
        // after TearDown. The app is found by the configuration's alias, so this has to happen
        // while that is still set.
        firebase::FirebaseApp::deleteApp(config.alias.value_or(QString()));
        config.firebaseUrl = m_saved.firebaseUrl;
        config.firebaseOptions = m_saved.firebaseOptions;
        config.temporaryFirebaseUrl.reset();
        ApiTest::TearDown();
    }

    static void setAppVersion(QString version)
    {
        // The lambda keeps its own copy of the version, because it is called long after this
        // function has returned.
        os::PackageInfo::setSourceForTesting([version] { return os::PackageInfo{.version = version}; });
    }

    static SignInData userWithId(const QString& id)
    {
        // Only the id differs from the sample, so a test's outcome depends on the id alone.
        SignInData user = SignInData::fromJson(samples::signInDataJson());
        user.userid = id;
        return user;
    }

    ts::FakeDatabaseServer own;
    // Reached only while a test has set temporaryFirebaseUrl to its address.
    ts::FakeDatabaseServer linked;

private:
    struct Saved {
        std::optional<QString> firebaseUrl;
        std::optional<firebase::FirebaseOptions> firebaseOptions;
    } m_saved;
    QTemporaryDir m_dir;
};

TEST_F(FirebaseHelperTest, ASignInWritesThisInstallationsDeviceIdUnderTheUsersNode)
{
    // Asked for before the sign-in, so the write has to carry an id that stays the same from one
    // call to the next.
    const QString deviceId = ts::runTask(Utility().getDeviceId());
    ASSERT_EQ(deviceId.size(), 32);
    ts::runTask(FirebaseHelper().setUserLoginData(userWithId(QStringLiteral("41"))));
    EXPECT_EQ(own.value(QStringLiteral("userLogins/41")), deviceId.toStdString());

    // With or without the trailing "/", the same database.
    QString withoutSlash = own.url().toString();
    // Takes off the "/" that the server's url ends with.
    withoutSlash.chop(1);
    FlavorConfig::instance().firebaseUrl = withoutSlash;
    ts::runTask(FirebaseHelper().setUserLoginData(userWithId(QStringLiteral("42"))));
    // Both entries are expected, so the second write touches its own child and leaves 41's in
    // place.
    EXPECT_EQ(own.value(QStringLiteral("userLogins")),
              tk::Json({{"41", deviceId.toStdString()}, {"42", deviceId.toStdString()}}));
}

TEST_F(FirebaseHelperTest, AnIdThatWouldAddressAnotherNodeIsRefusedBeforeAnythingIsSent)
{
    // Each id is unfit as a single key: a "/" adds path levels, the characters . # $ [ ] and
    // control characters such as a newline or 0x7f are not allowed in Firebase keys, and an empty
    // id would address the whole userLogins node.
    for (const QString& id : {QStringLiteral("41/../admins"), QStringLiteral("a/b"), QStringLiteral("4.1"),
                              QStringLiteral("#41"), QStringLiteral("$uid"), QStringLiteral("[41]"),
                              QStringLiteral("41]"), QStringLiteral("4\n1"), QStringLiteral("\x7f"), QString()}) {
        SCOPED_TRACE(id.toStdString());
        try {
            ts::runTask(FirebaseHelper().setUserLoginData(userWithId(id)));
            ADD_FAILURE() << "written";
        } catch (const firebase::DatabaseException& error) {
            EXPECT_EQ(error.code(), QStringLiteral("invalid-path"));
        }
    }
    // Counted over the whole loop: the refusal comes from the path check on this side, not from a
    // reply of the server.
    EXPECT_EQ(own.http().requestCount(), 0);
    EXPECT_EQ(own.value(), tk::Json());
}

// A helper made right after a switch, before the linked database's address
// has arrived, still reaches the linked database once it has.
TEST_F(FirebaseHelperTest, TheDynamicHandleFollowsTheLinkedInstituteAtEachUse)
{
    // One helper serves the whole test while the configuration changes under it. Key 6 goes to
    // "own", 7 to "linked" and, after the reset, 8 to "own" again; ytData/41 is written while the
    // linked address is set and still lands in "own", because the static reference ignores it.
    const FirebaseHelper helper;
    ts::runTask(helper.dynamicDatabaseReference().child(QStringLiteral("chat_switcher/6")).set(true));
    FlavorConfig::instance().temporaryFirebaseUrl = linked.url().toString();
    ts::runTask(helper.dynamicDatabaseReference().child(QStringLiteral("chat_switcher/7")).set(true));
    ts::runTask(helper.staticDatabaseReference().child(QStringLiteral("ytData/41")).set("1"));
    FlavorConfig::instance().temporaryFirebaseUrl.reset();
    ts::runTask(helper.dynamicDatabaseReference().child(QStringLiteral("chat_switcher/8")).set(true));
    // The whole trees are compared, so a write that reached the wrong server fails the test as
    // well.
    EXPECT_EQ(linked.value(), tk::Json({{"chat_switcher", {{"7", true}}}}));
    EXPECT_EQ(own.value(), tk::Json({{"chat_switcher", {{"6", true}, {"8", true}}}, {"ytData", {{"41", "1"}}}}));
}

TEST_F(FirebaseHelperTest, AnUpdateIsForcedByANewerVersionOnceItsTimeHasCome)
{
    const qint64 now = kNowMs;
    const tk::Json hourLater = now + 3'600'000;
    struct Case {
        const char* name;
        tk::Json latest;
        // Milliseconds since the epoch, as a number or as text with spaces around it. Only a
        // readable time later than now holds the update back; now itself counts as come, and so do
        // null, an empty text and "soon".
        tk::Json enforceAt;
        bool forced;
    };
    const std::vector<Case> cases = {
        {"1.10 is newer than 1.9.2", "1.10", nullptr, true},
        {"1.9.10 is newer than 1.9.2", "1.9.10", nullptr, true},
        {"2 as a number", 2, nullptr, true},
        {"1.9 is older", "1.9", nullptr, false},
        {"1.3 as a number is older", 1.3, nullptr, false},
        {"the same version", "1.9.2", 0, false},
        {"the same, longer", "1.9.2.0", nullptr, false},
        {"no version", nullptr, nullptr, false},
        {"a blank version", "  ", nullptr, false},
        {"not a version", "1.10-beta", nullptr, false},
        {"time not come", "1.10", hourLater, false},
        {"time not come, as text", "1.10", " " + std::to_string(now + 1) + " ", false},
        {"time come", "1.10", now, true},
        {"time past", "1.10", now - 1, true},
        {"zero", "1.10", 0, true},
        {"negative", "1.10", -5, true},
        {"not a number", "1.10", "soon", true},
        {"blank", "1.10", "", true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FirebaseHelper::isUpdateForced(QStringLiteral("1.9.2"), test.latest, test.enforceAt, now),
                  test.forced)
            << test.name;
    }
    // The installed version must be readable too: with "dev" even 9.9 forces nothing.
    EXPECT_FALSE(FirebaseHelper::isUpdateForced(QStringLiteral("dev"), "9.9", nullptr, now))
        << "an app version that is no version";
}

TEST_F(FirebaseHelperTest, TheUpdateCheckReadsTheSwitchesAndReplacesTheStackOnlyWhenForced)
{
    const ts::AppWindow app;
    auto* home = new QLabel(QStringLiteral("Home"));
    home->setObjectName(QStringLiteral("Home"));
    (void)app.navigator().push(tk::pageRoute(home));
    // Asks the navigator anew at each call, so it names the page on top at that moment.
    const auto topName = [&app] { return app.navigator().currentRoute()->content()->objectName(); };

    // 1.10 is newer than the installed 1.9.2, so from here on only the time decides.
    own.setValue(QStringLiteral("data/ios/version_macos"), "1.10");
    own.setValue(QStringLiteral("data/ios/enforce_compulsory_update_at_macos"), kNowMs + 3'600'000);
    ts::runTask(FirebaseHelper().checkLatestVersion(home));
    EXPECT_EQ(topName(), QStringLiteral("Home")) << "an hour early";

    // The clock moves to exactly the stored time, the first millisecond at which the update is
    // due.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(kNowMs + 3'600'000));
    ts::runTask(FirebaseHelper().checkLatestVersion(home));
    EXPECT_EQ(topName(), QStringLiteral("UpdateScreen"));
    // One route left means that the update page took the place of Home instead of being pushed
    // over it.
    EXPECT_EQ(app.navigator().routes().size(), 1U) << "nothing to go back to";
}

TEST_F(FirebaseHelperTest, TheGuestLoginIsOfferedToTheVersionStoredPartByPart)
{
    setAppVersion(QStringLiteral("1.2.3"));
    struct Case {
        std::optional<tk::Json> stored;
        bool offered;
    };
    // The stored version must equal 1.2.3 part by part: a further zero part or a leading space
    // does no harm, while the number 123 is a single part and does not match.
    const std::vector<Case> cases = {
        {tk::Json("1.2.3"), true}, {tk::Json("1.2.3.0"), true}, {tk::Json(" 1.2.3"), true}, {tk::Json("1.2.4"), false},
        {tk::Json(123), false},    {tk::Json("abc"), false},    {std::nullopt, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored ? test.stored->dump() : "absent");
        // Writing null removes a node in this kind of database, so the last case also clears what
        // the case before it stored.
        own.setValue(QStringLiteral("data/ios/guest_version"), test.stored.value_or(tk::Json()));
        EXPECT_EQ(ts::runTask(FirebaseHelper().getGuestLoginVersion()), test.offered);
    }
}

TEST_F(FirebaseHelperTest, TheGuestSwitchIsStreamedUntilTheListenerGoes)
{
    std::vector<tk::Json> seen;
    // The callback writes into "seen", which is declared first and therefore outlives the
    // listener.
    auto listener = FirebaseHelper().showGuestLoginButton(
        [&seen](const firebase::DataSnapshot& snapshot) { seen.push_back(snapshot.value()); });
    // The first call comes without any write: a missing node is reported as null.
    ASSERT_TRUE(ts::waitFor([&seen] { return seen.size() == 1; }));
    own.setValue(QStringLiteral("data/ios/guest_login"), "1");
    ASSERT_TRUE(ts::waitFor([&seen] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<tk::Json>{nullptr, "1"}));
    listener.reset();
    // The wait after this write has a condition that is never met, so it just runs events for 200
    // ms and gives a late delivery the chance to show up.
    own.setValue(QStringLiteral("data/ios/guest_login"), 0);
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(seen.size(), 2U);
}

} // namespace

// The guest button on the entry form: shown only for the stored version while
// the switch says "1"; its login signs in with the review account.
TEST_F(FirebaseHelperTest, TheGuestButtonFollowsTheSwitchesAndItsLoginTurnsGuestAndTestModeOn)
{
    addPlaceholderScreens(ScreenFactories::shared());
    // Home itself needs the app's controllers; a page named after it shows
    // where the login leads.
    ScreenFactories::shared().add(ScreenId::Home, [](const ScreenRequest&) {
        auto* home = new QWidget;
        home->setObjectName(QStringLiteral("Home"));
        return home;
    });
    const ts::AppWindow app;
    own.setValue(QStringLiteral("data/ios/guest_login"), "1");
    // The switch is on but no version is stored, which shows that the switch alone is not enough.
    auto* withoutVersion = new GuestLoginButton;
    (void)app.navigator().push(tk::pageRoute(withoutVersion));
    (void)ts::waitFor([] { return false; }, 300ms);
    EXPECT_EQ(withoutVersion->button(), nullptr) << "no guest version stored: never shown";

    own.setValue(QStringLiteral("data/ios/guest_version"), "1.9.2");
    // A new widget is made after the version is stored; nothing here expects the first one to pick
    // the version up.
    auto* button = new GuestLoginButton;
    (void)app.navigator().push(tk::pageRoute(button));
    ASSERT_TRUE(ts::waitFor([button] { return button->button() != nullptr; }));
    own.setValue(QStringLiteral("data/ios/guest_login"), "0");
    ASSERT_TRUE(ts::waitFor([button] { return button->button() == nullptr; })) << "hidden without a reload";
    own.setValue(QStringLiteral("data/ios/guest_login"), 1);
    ASSERT_TRUE(ts::waitFor([button] { return button->button() != nullptr; })) << "the number 1 shows it too";

    // A refused login changes nothing and can be tried again.
    server.on("POST", "/api/post/userLogin", ts::FakeReply::json({{"status", 400}, {"message", "No"}}, 400));
    button->button()->click();
    // The request's arrival says nothing about its reply, so a further 200 ms pass before the
    // checks that nothing has changed.
    ASSERT_TRUE(ts::waitFor([this] { return !server.requests().isEmpty(); }));
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_FALSE(FlavorConfig::instance().guestMode.value_or(false));
    EXPECT_EQ(app.navigator().currentRoute()->content(), button);

    // Answers the same method and path as the refusal above and takes its place for the second
    // click.
    server.on("POST", "/api/post/userLogin",
              ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", samples::signInDataJson()}}));
    button->button()->click();
    ASSERT_TRUE(ts::waitFor([] { return FlavorConfig::instance().guestMode.value_or(false); }));
    // Checked without another wait: test mode, the guest flag and the user id have to be in place
    // once guest mode is seen to be on.
    EXPECT_TRUE(FlavorConfig::instance().testMode.value_or(false));
    EXPECT_EQ(LocalRepo().isGuestUser(), true);
    EXPECT_EQ(LocalRepo().getUserId(), QStringLiteral("41"));
    // The search stops at the first recorded login, so the form checked is that of the earliest
    // attempt in the list.
    const auto login = std::find_if(server.requests().cbegin(), server.requests().cend(),
                                    [](const ts::RecordedRequest& r) { return r.path == u"/api/post/userLogin"; });
    ASSERT_NE(login, server.requests().cend());
    EXPECT_EQ(login->formValue(u"email"), QString::fromUtf8(settings::kReviewEmail));
    EXPECT_TRUE(ts::waitFor([&app] { return app.navigator().currentRoute()->content()->objectName() == u"Home"; }));
}
