/*
 * Checks how AuthenticationBloc winds up a session on SessionExpired: the login is wiped, review
 * mode ends, SessionExpiredState is emitted and, if a screen is shown, the user gets a message and
 * the Opening screen. An expiry that arrives during a wind-up must be ignored, while one that
 * comes after it must run again. The tests mostly send the event themselves, but the last one
 * starts the whole app and lets a 401 reply travel from NetworkHelper to the bloc. Login and
 * review mode are process-wide state, so each test sets them before the expiry it watches.
 */
#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/main/quorvel.h"
#include "tests/app/blocs/authentication_fixture.h"
#include "tests/support/uncaught_errors.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/provider/provider_scope.h"

#include <QLabel>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using ts::FakeReply;
using SessionExpiryTest = AuthenticationTest;

// Comparing with this one-element list also proves that no second state was emitted.
const std::vector<AuthenticationState> kExpired = {SessionExpiredState{}};

void enterReviewMode()
{
    FlavorConfig::instance().guestMode = true;
    FlavorConfig::instance().testMode = true;
}

QLabel* showHome(const ts::AppWindow& app)
{
    auto* home = new QLabel(QStringLiteral("Home"));
    home->setObjectName(QStringLiteral("Home"));
    (void)app.navigator().push(tk::pageRoute(home));
    return home;
}

// Signs the user in again and reports a second expiry while the controller
// tells of the first, as a request refused during the wind-up would.
tk::Subscription expireAgainWhenTold(AuthenticationBloc& bloc)
{
    // The listener lasts as long as the returned subscription and holds the bloc by reference, so
    // callers declare it after the bloc.
    return bloc.subscribe([&bloc](const AuthenticationState& state) {
        if (!std::holds_alternative<SessionExpiredState>(state))
            return;
        // Signing in first gives the second expiry something to wipe. If the user is still signed
        // in afterwards, that expiry was ignored.
        AuthenticationTest::signIn();
        bloc.add(SessionExpired{});
    });
}

TEST_F(SessionExpiryTest, WithoutAScreenTheSessionIsWipedAndAnExpiryDuringTheWindUpIgnored)
{
    signIn();
    enterReviewMode();
    AuthenticationBloc bloc{NetworkHelper()};
    // Optional, so the listener can be dropped before the last expiry; otherwise it would sign the
    // user in again and hide the wipe.
    std::optional<tk::Subscription> again = expireAgainWhenTold(bloc);

    EXPECT_EQ(statesAfter(bloc, SessionExpired{}, 1), kExpired);
    EXPECT_TRUE(signedIn()) << "the second expiry wiped nothing";
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    EXPECT_EQ(openingsShown(), 0);

    again.reset();
    bloc.add(SessionExpired{});
    // Checked without waiting: the login is gone when add returns, although the state may follow
    // later.
    EXPECT_FALSE(signedIn()) << "the next expiry winds up again";
}

TEST_F(SessionExpiryTest, OnTheScreenShownTheUserIsToldAndLoggedOutOnce)
{
    signIn();
    enterReviewMode();
    const ts::AppWindow app;
    showHome(app);
    AuthenticationBloc bloc{NetworkHelper()};
    const tk::Subscription again = expireAgainWhenTold(bloc);

    EXPECT_EQ(statesAfter(bloc, SessionExpired{}, 1), kExpired);
    EXPECT_EQ(openingsShown(), 1);
    // Opening is the only entry, so Home was removed and not just covered.
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});
    EXPECT_FALSE(DefaultConfig::inReviewMode());
    const std::optional<tk::SnackBar>& message = tk::Messenger::of(&app.navigator()).currentSnackBar();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, QStringLiteral("Your session has expired. Please login again to continue."));
}

TEST_F(SessionExpiryTest, ExpiriesThatArriveWhileTheWipeIsSavedAreIgnored)
{
    signIn();
    const ts::AppWindow app;
    showHome(app);
    AuthenticationBloc bloc{NetworkHelper()};
    const tk::BlocRecorder<AuthenticationState> recorder(bloc);

    // The requests still in flight when the first 401 came.
    for (int refused = 0; refused < 3; ++refused)
        bloc.add(SessionExpired{});
    EXPECT_TRUE(recorder.states().empty()) << "told once the wipe is saved";
    ASSERT_TRUE(ts::waitFor([&recorder] { return !recorder.states().empty(); }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    // The 200 ms before this give a second or third state time to show up. Three expiries must
    // leave one state and one Opening.
    EXPECT_EQ(recorder.states(), kExpired);
    EXPECT_EQ(openingsShown(), 1);
    EXPECT_FALSE(signedIn());
}

TEST_F(SessionExpiryTest, AFailedWindUpStillEndsInTheStateAndTheNextExpiryRuns)
{
    const ts::UncaughtErrors uncaught;
    // Makes the wind-up fail at the point where it builds the Opening screen.
    ScreenFactories::shared().add(ScreenId::Opening,
                                  [](const ScreenRequest&) -> QWidget* { throw std::runtime_error("no welcome"); });
    const ts::AppWindow app;
    showHome(app);
    AuthenticationBloc bloc{NetworkHelper()};
    signIn();

    EXPECT_EQ(statesAfter(bloc, SessionExpired{}, 1), kExpired);
    EXPECT_EQ(uncaught.count(), 0) << "logged, not reported";
    signIn();
    bloc.add(SessionExpired{});
    // The failure must not leave the bloc ignoring expiries, as it does while a wind-up runs.
    EXPECT_FALSE(signedIn());
}

TEST_F(SessionExpiryTest, A401AnswerReachesTheRootControllerOnlyWhileAScreenIsShown)
{
    server.on("GET", "/api/get/checkemailforresetpassword", FakeReply::json({{"status", 401}}, 401));
    // The request still throws to its caller; the expiry is reported in addition to that.
    const auto refusedRequest = [] {
        tk::Json queries = {{"useremail", "asha"}};
        EXPECT_ANY_THROW(ts::runTask(NetworkHelper().resetPassword(std::move(queries))));
    };
    auto root = std::make_unique<Quorvel>();
    root->show();
    ASSERT_TRUE(ts::waitFor([] { return stack() == QStringList{QStringLiteral("Splash")}; }));
    auto& bloc = tk::read<AuthenticationBloc>(tk::rootNavigatorKey().currentContext());
    // Waits until start-up has reached its own state, so the recorder below sees the expiry alone.
    ASSERT_TRUE(ts::waitFor([&bloc] { return std::holds_alternative<UserLoggedIn>(bloc.state()); }));
    signIn();

    {
        // The recorder listens to a bloc that the root owns, so this scope ends it before the root
        // is destroyed.
        const tk::BlocRecorder<AuthenticationState> recorder(bloc);
        refusedRequest();
        EXPECT_TRUE(ts::waitFor([&recorder] { return !recorder.states().empty(); }));
        EXPECT_EQ(recorder.states(), kExpired);
    }
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(stack(), QStringList{QStringLiteral("Opening")});

    // Takes the screen away. The bloc reference must not be used from here on.
    root.reset();
    signIn();
    refusedRequest();
    EXPECT_TRUE(signedIn()) << "no screen, nobody told";
}

} // namespace
