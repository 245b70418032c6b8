// The start: a cold start's welcome screen, a slow or failing configuration
// on the splash, and a second start that hands its link to the running app.

#include "tests/e2e/e2e_fixture.h"

#include "config/build_tree.h"
#include "platform/os/app_link.h"

#include <QLineEdit>
#include <QProcess>

#include <string>

namespace {

using namespace std::chrono_literals;

using E2eStartup = E2eFixture;

TEST_F(E2eStartup, ColdStartReachesTheWelcomeScreen)
{
    startApp();
    const bool reached = waitForText(kWelcome);
    screenshot(QStringLiteral("01-cold-start-welcome"));
    ASSERT_TRUE(reached) << "the start did not get past the splash";
    EXPECT_TRUE(ts::findWidget<QLineEdit>(m_window.get(), kEntryHint));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Continue as Guest")))
        << "the database does not offer the guest login";
}

// A slow reply holds the splash and then the start goes on.
TEST_F(E2eStartup, SlowConfigurationHoldsTheSplashThenGoesOn)
{
    startApp({QStringLiteral("--fault"), QStringLiteral("get/configuration=slow")});
    (void)ts::waitFor([] { return false; }, 3s);
    screenshot(QStringLiteral("03-slow-reply-splash"));
    EXPECT_FALSE(ts::showsText(m_window.get(), kWelcome));
    EXPECT_TRUE(waitForText(kWelcome));
    screenshot(QStringLiteral("04-slow-reply-welcome"));
}

// A start-up fault: the splash stays with the app's error message and the
// app keeps running (its window stays and answers).
struct StartupFault {
    const char* name;
    const char* fault;
};

class E2eStartupFault : public E2eStartup, public ::testing::WithParamInterface<StartupFault> {};

TEST_P(E2eStartupFault, ShowsTheErrorAndKeepsRunning)
{
    startApp({QStringLiteral("--fault"), QString::fromLatin1(GetParam().fault)});
    const bool shown = waitForText(QStringLiteral("Error : "), ts::TextMatch::Contains);
    screenshot(QStringLiteral("02-fault-") + QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(shown) << "no error message for " << GetParam().fault;
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(ts::showsText(m_window.get(), kWelcome));
}

INSTANTIATE_TEST_SUITE_P(Faults, E2eStartupFault,
                         ::testing::Values(StartupFault{"server-error", "get/configuration=500"},
                                           StartupFault{"malformed-body", "get/configuration=malformed"},
                                           StartupFault{"dropped-connection", "get/configuration=drop"},
                                           StartupFault{"app-settings-server-error", "get/appsettingsurlv2=500"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// Lindmar started again with a link while it runs hands the link over and
// ends; the running app opens the linked live class.
TEST_F(E2eStartup, ASecondStartWithALinkHandsItToTheRunningApp)
{
    startApp();
    signInToHome();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(build_tree::buildPath(QStringLiteral("bin/Lindmar")),
                 {os::appLinkScheme() + QStringLiteral("://lindmar/live/8101")});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(ts::waitFor([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The linked screen replaces the top page once a frame has been drawn;
    // this window, idle under the test display, draws one when grabbed.
    screenshot(QStringLiteral("21-deep-link-handed-over"));
    const bool opened = waitForText(QStringLiteral("Select Quality")) && waitForText(QStringLiteral("360p"));
    screenshot(QStringLiteral("22-deep-link-live-class"));
    ASSERT_TRUE(opened) << "the running app did not open the linked live class's sheet";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("360p")));
    ASSERT_TRUE(ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveRewindVideoPlayerScreen")) != nullptr; },
        kStartTimeout))
        << "the sheet opened no rewind player";
    settle();
    screenshot(QStringLiteral("22-deep-link-live-player"));
    pressBack();
    EXPECT_TRUE(waitForText(QStringLiteral("Hello, Aarav Sharma"), ts::TextMatch::Contains))
        << "back from the player did not return to Home";
}

} // namespace
