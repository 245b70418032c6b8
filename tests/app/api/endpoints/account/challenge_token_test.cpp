#include "app/helpers/challenge_token.h"

#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Loading Qt WebEngine's first page takes a while on a loaded machine.
constexpr auto kPageTimeout = 60s;

ts::FakeReply html(const QByteArray& page)
{
    ts::FakeReply reply;
    reply.headers.emplaceBack("Content-Type", "text/html; charset=utf-8");
    reply.body = page;
    return reply;
}

// A page that posts its token to its own window again and again, as the
// challenge does once its check is through.
const QByteArray kTokenPage = R"(<!doctype html><script>
setInterval(function () { window.postMessage({token: 'tok-1'}, '*'); }, 50);
</script>)";

// A frame of another origin that posts a token to the page holding it.
const QByteArray kForeignFrame = R"(<!doctype html><script>
setInterval(function () { parent.postMessage({token: 'foreign'}, '*'); }, 50);
</script>)";

QCoro::Task<> collect(ChallengeToken* challenge, std::optional<std::optional<QString>>* result)
{
    *result = co_await challenge->getReCaptchaValue();
}

// A video screen on a window's navigator, a clock the test moves and the
// challenge pages on a loopback server.
class ChallengeTokenTest : public ::testing::Test {
protected:
    ChallengeTokenTest() { app.navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Video")))); }

    [[nodiscard]] QWidget* screen() const { return app.navigator().routes().front()->content(); }
    [[nodiscard]] std::size_t depth() const { return app.navigator().routes().size(); }

    ts::FakeClock clock;
    ts::FakeHttpServer server;
    ts::AppWindow app;
};

TEST_F(ChallengeTokenTest, APageOfTheChallengeOriginDeliversItsTokenAndTheDialogCloses)
{
    server.on("GET", "/challenge", html(kTokenPage));
    ChallengeToken challenge(screen(), server.url(QStringLiteral("/challenge")));

    EXPECT_EQ(ts::runTask(challenge.getReCaptchaValue(), kPageTimeout), QStringLiteral("tok-1"));
    EXPECT_EQ(depth(), 1u);
}

TEST_F(ChallengeTokenTest, MessagesFromAnotherOriginAreIgnored)
{
    // The page's own token comes only after its foreign frame has been
    // posting for a while, so the frame's messages arrive first.
    const QByteArray page = "<!doctype html><iframe src=\"http://localhost:" + QByteArray::number(server.port()) +
                            R"(/foreign"></iframe><script>
var start = Date.now();
window.addEventListener('message', function (event) {
    if (event.origin !== location.origin && Date.now() - start > 1500)
        window.postMessage({token: 'own'}, '*');
});
</script>)";
    server.on("GET", "/challenge", html(page));
    server.on("GET", "/foreign", html(kForeignFrame));
    ChallengeToken challenge(screen(), server.url(QStringLiteral("/challenge")));

    EXPECT_EQ(ts::runTask(challenge.getReCaptchaValue(), kPageTimeout), QStringLiteral("own"));
    EXPECT_FALSE(server.requestsTo(u"/foreign").isEmpty());
}

TEST_F(ChallengeTokenTest, WithoutATokenTheCallGivesNothingAfterFifteenSeconds)
{
    server.on("GET", "/challenge", html("<!doctype html><title>silent</title>"));
    ChallengeToken challenge(screen(), server.url(QStringLiteral("/challenge")));
    std::optional<std::optional<QString>> result;

    const QCoro::Task<> call = collect(&challenge, &result);
    ASSERT_EQ(depth(), 2u);
    clock.advance(ChallengeToken::kTimeout - 1ms);
    EXPECT_FALSE(result);
    EXPECT_EQ(depth(), 2u);
    clock.advance(1ms);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(ChallengeTokenTest, ADialogTheUserClosesGivesNothingAtOnce)
{
    server.on("GET", "/challenge", html("<!doctype html><title>silent</title>"));
    ChallengeToken challenge(screen(), server.url(QStringLiteral("/challenge")));
    std::optional<std::optional<QString>> result;

    const QCoro::Task<> call = collect(&challenge, &result);
    ASSERT_EQ(depth(), 2u);
    app.navigator().back();
    ASSERT_TRUE(ts::waitFor([&result] { return result.has_value(); }));
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(ChallengeTokenTest, AnInsecurePageOrAGoneScreenIsAnError)
{
    ChallengeToken insecure(screen(), QUrl(QStringLiteral("http://challenge.example.com/")));
    EXPECT_THROW((void)ts::runTask(insecure.getReCaptchaValue()), std::invalid_argument);

    auto* gone = new QLabel;
    ChallengeToken orphan(gone, server.url(QStringLiteral("/challenge")));
    delete gone;
    EXPECT_THROW((void)ts::runTask(orphan.getReCaptchaValue()), std::logic_error);
    EXPECT_EQ(depth(), 1u);
}

} // namespace
