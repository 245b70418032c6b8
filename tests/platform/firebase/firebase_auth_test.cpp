#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/common/secret_scrubber.h"

#include "tests/support/fake_clock.h"
#include "tests/support/firebase/fake_auth_server.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"

#include "toolkit/json/json.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace firebase {
namespace {

using namespace std::chrono_literals;
using ts::runTask;

class FirebaseAuthTest : public ::testing::Test {
protected:
    FirebaseAuthTest() { server.acceptCustomToken("custom-1", "user-1"); }

    [[nodiscard]] static FirebaseOptions optionsFor(const ts::FakeAuthServer& server, QString apiKey = "test-api-key")
    {
        FirebaseOptions options;
        options.apiKey = std::move(apiKey);
        options.identityToolkitRoot = server.root();
        options.secureTokenRoot = server.root();
        return options;
    }

    [[nodiscard]] QList<ts::RecordedRequest> refreshes() { return server.http().requestsTo(u"/v1/token"); }

    ts::FakeClock clock;
    ts::FakeAuthServer server{"test-api-key"};
    FirebaseAuth auth{optionsFor(server)};
    QSignalSpy userChanges{&auth, &FirebaseAuth::userChanged};
};

TEST_F(FirebaseAuthTest, SignsInWithACustomToken)
{
    const FirebaseUser user = runTask(auth.signInWithCustomToken("custom-1"));
    EXPECT_EQ(user.uid, "user-1");
    EXPECT_EQ(user.idToken, server.lastIdToken());
    EXPECT_EQ(user.expiresAt, clock.now().addSecs(3600));
    EXPECT_EQ(auth.currentUser(), user);
    EXPECT_EQ(userChanges.size(), 1);
    // Crash reports will not show the tokens.
    EXPECT_EQ(SecretScrubber::shared().scrub("id " + user.idToken + " refresh refresh-user-1-1 custom custom-1"),
              "id [redacted] refresh [redacted] custom [redacted]");

    const ts::RecordedRequest request = server.http().requests().first();
    EXPECT_EQ(request.path, "/v1/accounts:signInWithCustomToken");
    EXPECT_EQ(request.queryValue(u"key"), "test-api-key");
    EXPECT_EQ(request.json(), tk::Json({{"token", "custom-1"}, {"returnSecureToken", true}}));
}

TEST_F(FirebaseAuthTest, ReportsTheServersErrorCode)
{
    const auto signInError = [](FirebaseAuth& client, const QString& customToken) -> QString {
        try {
            (void)runTask(client.signInWithCustomToken(customToken));
        } catch (const AuthException& error) {
            return error.code();
        }
        return "signed in";
    };
    EXPECT_EQ(signInError(auth, "unknown-token"), "INVALID_CUSTOM_TOKEN");
    FirebaseAuth wrongKey(optionsFor(server, "other-key"));
    EXPECT_EQ(signInError(wrongKey, "custom-1"), "API_KEY_INVALID");

    const QString route = "/v1/accounts:signInWithCustomToken";
    server.http().on("POST", route,
                     ts::FakeReply::json(tk::Json::parse(R"(
        {"error": {"code": 400, "message": "TOO_MANY_ATTEMPTS_TRY_LATER : Try again later."}})"),
                                         400));
    EXPECT_EQ(signInError(auth, "custom-1"), "TOO_MANY_ATTEMPTS_TRY_LATER");
    server.http().on("POST", route, ts::FakeReply::text("<html>", 502));
    EXPECT_EQ(signInError(auth, "custom-1"), "HTTP_ERROR");
    server.http().on("POST", route, ts::FakeReply::drop());
    EXPECT_EQ(signInError(auth, "custom-1"), "NETWORK_REQUEST_FAILED");

    EXPECT_FALSE(auth.currentUser());
    EXPECT_EQ(userChanges.size(), 0);
}

TEST_F(FirebaseAuthTest, RefreshesTheIdTokenOnTheClockBeforeItExpires)
{
    const FirebaseUser first = runTask(auth.signInWithCustomToken("custom-1"));
    clock.advance(3600s - FirebaseAuth::kRefreshMargin - 1s);
    EXPECT_TRUE(refreshes().isEmpty());
    clock.advance(1s);
    ASSERT_TRUE(ts::waitFor([&] { return auth.currentUser()->idToken != first.idToken; }));
    EXPECT_EQ(refreshes().size(), 1);
    EXPECT_EQ(refreshes().first().formValue(u"grant_type"), "refresh_token");
    EXPECT_EQ(refreshes().first().formValue(u"refresh_token"), "refresh-user-1-1");
    EXPECT_EQ(auth.currentUser()->expiresAt, clock.now().addSecs(3600));
    EXPECT_EQ(runTask(auth.idToken()), server.lastIdToken());
    // A new token for the same user is not a change of user.
    EXPECT_EQ(userChanges.size(), 1);
}

TEST_F(FirebaseAuthTest, ScrubsAReplacedTokenOnlyForSomeTime)
{
    // A user of its own: the scrubber is shared by the whole test program.
    server.acceptCustomToken("custom-scrubbed", "user-scrubbed");
    const FirebaseUser first = runTask(auth.signInWithCustomToken("custom-scrubbed"));
    const QString firstRefreshToken = "refresh-user-scrubbed-1";
    const QString second = runTask(auth.idToken(true));
    // Just replaced, the first one may still turn up in a late error text.
    EXPECT_EQ(SecretScrubber::shared().scrub(first.idToken + " " + firstRefreshToken), "[redacted] [redacted]");

    // A long session: the tokens replaced long ago are forgotten.
    QString current = second;
    qsizetype formsAfterADay = 0;
    for (int hour = 0; hour < 48; ++hour) {
        clock.advance(1h);
        current = runTask(auth.idToken(true));
        if (hour == 23)
            formsAfterADay = SecretScrubber::shared().formCount();
    }
    EXPECT_EQ(SecretScrubber::shared().formCount(), formsAfterADay);
    EXPECT_EQ(SecretScrubber::shared().scrub(first.idToken), first.idToken);
    EXPECT_EQ(SecretScrubber::shared().scrub(second), second);
    EXPECT_EQ(SecretScrubber::shared().scrub(firstRefreshToken), firstRefreshToken);
    EXPECT_EQ(SecretScrubber::shared().scrub("id " + current + " custom custom-scrubbed"),
              "id [redacted] custom [redacted]");
    EXPECT_EQ(SecretScrubber::shared().scrub(server.lastIdToken()), "[redacted]");
}

TEST_F(FirebaseAuthTest, ForcedRefreshesShareOneRequest)
{
    (void)runTask(auth.signInWithCustomToken("custom-1"));
    auto first = auth.idToken(true);
    auto second = auth.idToken(true);
    const QString token = runTask(std::move(first));
    EXPECT_EQ(runTask(std::move(second)), token);
    EXPECT_EQ(token, ts::FakeAuthServer::idTokenFor("user-1", 2));
    EXPECT_EQ(refreshes().size(), 1);
}

TEST_F(FirebaseAuthTest, ARefusedRefreshTokenSignsTheUserOut)
{
    (void)runTask(auth.signInWithCustomToken("custom-1"));
    server.revokeRefreshTokens();
    try {
        (void)runTask(auth.idToken(true));
        ADD_FAILURE() << "refreshed";
    } catch (const AuthException& error) {
        EXPECT_EQ(error.code(), "TOKEN_EXPIRED");
    }
    EXPECT_FALSE(auth.currentUser());
    EXPECT_EQ(userChanges.size(), 2);
    EXPECT_THROW((void)runTask(auth.idToken()), AuthException);
}

TEST_F(FirebaseAuthTest, SignOutForgetsTheUserAndItsTimer)
{
    (void)runTask(auth.signInWithCustomToken("custom-1"));
    auth.signOut();
    auth.signOut();
    EXPECT_FALSE(auth.currentUser());
    EXPECT_EQ(userChanges.size(), 2);
    clock.advance(2h);
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_TRUE(refreshes().isEmpty());
}

TEST(FirebaseAuthHosts, MustBeSecure)
{
    FirebaseOptions options;
    options.identityToolkitRoot = QUrl("http://identitytoolkit.example.com/");
    EXPECT_THROW(FirebaseAuth{options}, FirebaseException);
}

} // namespace
} // namespace firebase
