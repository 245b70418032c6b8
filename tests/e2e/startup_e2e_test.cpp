// The real App library, loaded by the engine view exactly as Lindmar's window
// loads it, against a lindmar-platform process over loopback HTTP. Each test
// is one step of a user's way through the app and runs in a process of its
// own (App's state lives for the process); each saves a screenshot of the
// window into the build folder's e2e-screenshots/.

#include "host/main_window.h"
#include "platform/os/app_link.h"
#include "tests/support/platform_process.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 60s;
constexpr auto kSettle = 1s;

// Lindmar's own window, its data folders fresh: a cold start.
class E2eStartup : public ::testing::Test {
protected:
    void startApp(const QStringList& platformArguments = {})
    {
        m_platform =
            std::make_unique<ts::PlatformProcess>(QStringLiteral(LINDMAR_PLATFORM_EXECUTABLE), platformArguments);
        ASSERT_FALSE(m_platform->origin().isEmpty()) << "lindmar-platform did not start";
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, m_home.filePath(QString::fromLatin1(folder)).toUtf8());
        qputenv("LINDMAR_API_ROOT", (m_platform->origin() + QStringLiteral("/api/")).toUtf8());
        qputenv("LINDMAR_TEST_PASS_API_ROOT", (m_platform->origin() + QStringLiteral("/test-pass/")).toUtf8());
        qputenv("LINDMAR_DATABASE_ROOT", (m_platform->origin() + QStringLiteral("/db/")).toUtf8());
        qputenv("LINDMAR_IDENTITY_TOOLKIT_ROOT", (m_platform->origin() + QStringLiteral("/identitytoolkit/")).toUtf8());
        qputenv("LINDMAR_SECURE_TOKEN_ROOT", (m_platform->origin() + QStringLiteral("/securetoken/")).toUtf8());

        m_window = std::make_unique<MainWindow>();
        m_window->show();
    }

    bool waitForText(const QString& text, ts::TextMatch match = ts::TextMatch::Exact,
                     std::chrono::milliseconds timeout = kStartTimeout)
    {
        if (!ts::waitFor([&] { return ts::findWidget<QWidget>(m_window.get(), text, match) != nullptr; }, timeout))
            return false;
        // The page transition runs on; the screenshot shows where it ends.
        (void)ts::waitFor([] { return false; }, kSettle);
        return true;
    }

    // A step of App's end-to-end driver ("open-login", "logout"), in the
    // App library the window loaded.
    static bool drive(const char* command)
    {
        QLibrary app(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("App")));
        using Drive = bool (*)(const char*);
        const auto step = reinterpret_cast<Drive>(app.resolve("lindmar_e2e_drive"));
        return step && step(command);
    }

    // The demo student signed in with the password, on Home.
    void signInToHome()
    {
        ASSERT_TRUE(waitForText(QStringLiteral("Opening")));
        ASSERT_TRUE(drive("open-login"));
        ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
        ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Full Name / Phone Number"),
                                 QStringLiteral("demo.student@lindmar.example.com")));
        ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
        ASSERT_TRUE(waitForText(QStringLiteral("Home"))) << "the password sign-in did not reach Home";
    }

    // A document the platform serves under /documents/.
    QByteArray platformDocument(const QString& name)
    {
        QNetworkAccessManager network;
        QNetworkReply* reply =
            network.get(QNetworkRequest(QUrl(m_platform->origin() + QStringLiteral("/documents/") + name)));
        (void)ts::waitFor([reply] { return reply->isFinished(); }, kStartTimeout);
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    void screenshot(const QString& step)
    {
        const QString folder = QStringLiteral(E2E_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(m_window->grab().save(folder + QLatin1Char('/') + step + QStringLiteral(".png")));
    }

    QTemporaryDir m_home;
    std::unique_ptr<ts::PlatformProcess> m_platform;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(E2eStartup, ColdStartReachesTheWelcomeScreen)
{
    startApp();
    // The welcome screen is not built yet: the start ends at its placeholder.
    const bool reached = waitForText(QStringLiteral("Opening"));
    screenshot(QStringLiteral("01-cold-start-welcome"));
    ASSERT_TRUE(reached) << "the start did not get past the splash";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Coming soon")))
        << "the welcome screen is still a placeholder; this step stops there";
}

// The demo student signs in with a password, is refused a wrong one, and
// signs out again. The sign-in entry (its "Password" choice) and the settings
// page (its logout) are not built yet: App's end-to-end driver does those two
// steps as they will, and the step ends at Home's and the welcome screen's
// placeholders.
TEST_F(E2eStartup, PasswordSignInReachesHomeAndSignOutReturnsToTheWelcomeScreen)
{
    startApp();
    ASSERT_TRUE(waitForText(QStringLiteral("Opening")));
    ASSERT_TRUE(drive("open-login"));
    ASSERT_TRUE(waitForText(QStringLiteral("Login to Continue")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Full Name / Phone Number"),
                             QStringLiteral("demo.student@lindmar.example.com")));
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("not-the-password")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool refused = waitForText(QStringLiteral("Invalid email or password"));
    screenshot(QStringLiteral("05-login-wrong-password"));
    ASSERT_TRUE(refused) << "no message for a wrong password";

    QLineEdit* password = ts::findWidget<QLineEdit>(m_window.get(), QStringLiteral("Enter Password"));
    ASSERT_TRUE(password);
    password->clear();
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Enter Password"), QStringLiteral("lindmar-demo")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Login")));
    const bool home = waitForText(QStringLiteral("Home"));
    screenshot(QStringLiteral("06-login-home"));
    ASSERT_TRUE(home) << "the password sign-in did not reach Home";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Coming soon"))) << "Home is still a placeholder";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Login to Continue"))) << "every earlier page removed";

    ASSERT_TRUE(drive("logout"));
    const bool signedOut = waitForText(QStringLiteral("Opening"));
    screenshot(QStringLiteral("07-logout-welcome"));
    ASSERT_TRUE(signedOut) << "the sign-out did not return to the welcome screen";
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Home")));
}

// The notifications a push receiver would have stored (the platform's demo
// history), the bell with its unread badge and the history it opens. Home is
// not built yet: App's end-to-end driver puts the bell on a page as Home's
// bar will carry it.
TEST_F(E2eStartup, TheBellShowsTheUnreadCountAndOpensTheNotificationHistory)
{
    startApp();
    signInToHome();
    const QByteArray notifications = platformDocument(QStringLiteral("notifications"));
    ASSERT_FALSE(notifications.isEmpty()) << "the platform serves no demo notifications";
    ASSERT_TRUE(drive(QByteArray("store-notifications:" + notifications).constData()));
    ASSERT_TRUE(drive("open-bell"));
    QWidget* bar = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (bar = m_window->findChild<QWidget*>(QStringLiteral("e2eHomeBar"))); }));
    ASSERT_TRUE(waitForText(QStringLiteral("3")));
    screenshot(QStringLiteral("08-home-bell"));

    auto* bell = bar->findChild<QToolButton*>();
    ASSERT_TRUE(bell);
    bell->click();
    const bool listed = waitForText(QStringLiteral("Live class at 6 PM"));
    screenshot(QStringLiteral("09-notification-history"));
    ASSERT_TRUE(listed) << "the history does not list the stored notifications";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Notifications")));
    EXPECT_TRUE(
        ts::showsText(m_window.get(), QStringLiteral("Welcome to Lindmar, Aarav Sharma!"), ts::TextMatch::Contains));
}

// Lindmar started again with a link while it runs hands the link over and
// ends; the running app opens the linked live class.
TEST_F(E2eStartup, ASecondStartWithALinkHandsItToTheRunningApp)
{
    startApp();
    signInToHome();
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(LINDMAR_EXECUTABLE), {os::appLinkScheme() + QStringLiteral("://lindmar/live/8101")});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(ts::waitFor([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The linked screen replaces the top page once a frame has been drawn;
    // this window, idle under the test display, draws one when grabbed.
    screenshot(QStringLiteral("10-deep-link-handed-over"));
    const bool opened = waitForText(QStringLiteral("LiveClassRedirectionScreen"));
    screenshot(QStringLiteral("11-deep-link-live-class"));
    EXPECT_TRUE(opened) << "the running app did not open the linked live class";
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
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Opening")));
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

// A slow reply holds the splash and then the start goes on.
TEST_F(E2eStartup, SlowConfigurationHoldsTheSplashThenGoesOn)
{
    startApp({QStringLiteral("--fault"), QStringLiteral("get/configuration=slow")});
    (void)ts::waitFor([] { return false; }, 3s);
    screenshot(QStringLiteral("03-slow-reply-splash"));
    EXPECT_FALSE(ts::showsText(m_window.get(), QStringLiteral("Opening")));
    EXPECT_TRUE(waitForText(QStringLiteral("Opening")));
    screenshot(QStringLiteral("04-slow-reply-welcome"));
}

} // namespace
