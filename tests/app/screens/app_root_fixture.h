/*
 * Runs the app's root widget tree in a test, with a loopback HTTP server, an in-memory Firebase
 * and a temporary folder in place of the outside world. The configuration and the screen factories
 * are built once per process, and SetUp points them at the current test's server and folder. A
 * test registers its replies, calls start with a page and then waits for text or widgets to
 * appear. The helpers that look at the window or the navigator need start to have run.
 */
#pragma once

#include "app/config/lindmar_flavor_config.h"
#include "app/config/placeholder_screens.h"
#include "app/config/screen_factories.h"
#include "app/main/dummy_screen.h"
#include "app/main/feature_controllers.h"
#include "app/screens/account_screens.h"
#include "app/screens/chat_screen/chat_screen.h"
#include "app/screens/community_screens.h"
#include "app/screens/course_classes/course_class_screens.h"
#include "app/screens/folder_courses/folder_course_screens.h"
#include "app/screens/group_chat/group_chat_rooms.h"
#include "app/screens/home/home_area_screens.h"
#include "app/screens/home/home_screens.h"
#include "app/screens/live_class_redirection_screen/live_class_redirection_screen.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer.h"
#include "app/screens/omr_test/omr_test_screens.h"
#include "app/screens/payment_success/post_payment_screens.h"
#include "app/screens/players/player_screens.h"
#include "app/screens/quiz_screens.h"
#include "app/screens/splash/splash.h"
#include "app/screens/test_pass/test_pass_screens.h"
#include "app/storage/shared_store.h"
#include "app/storage/utility.h"
#include "app/ui/class_cards/class_card_screens.h"
#include "tests/app/config/in_memory_firebase.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fixture_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/animation.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace fixture {

using ts::FakeReply;

// Returned by value, so a test can change its copy before serving it.
inline tk::Json configurationReply()
{
    return ts::fixtureJson(QStringLiteral("configuration/get_configuration.json"));
}

// The static's initialiser runs on the first call only, so the screens are registered once however
// many tests use the fixture. The reference leads to a single shared configuration: what a test
// changes in it is still there for the next one, which is why SetUp writes the fields again.
inline FlavorConfig& flavor()
{
    static FlavorConfig& config = []() -> FlavorConfig& {
        // The drawer items are passed through unchanged.
        FlavorConfig& made = buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
        addPlaceholderScreens(ScreenFactories::shared());
        addHomeScreens(ScreenFactories::shared());
        addHomeAreaScreens(ScreenFactories::shared());
        ScreenFactories::shared().add(ScreenId::DummyScreen, [](const ScreenRequest&) { return new DummyScreen; });
        addAccountScreens(ScreenFactories::shared());
        addFolderCourseScreens(ScreenFactories::shared());
        addClassCardScreens(ScreenFactories::shared());
        addCourseClassScreens(ScreenFactories::shared());
        addPlayerScreens(ScreenFactories::shared());
        addTestPassScreens(ScreenFactories::shared());
        addPostPaymentScreens(ScreenFactories::shared());
        addLiveClassRedirectionScreen(ScreenFactories::shared());
        addChatScreen(ScreenFactories::shared());
        addGroupChatScreens(ScreenFactories::shared());
        addCommunityScreens(ScreenFactories::shared());
        addQuizScreens(ScreenFactories::shared());
        addOmrTestScreens(ScreenFactories::shared());
        addMyPDFViewerScreens(ScreenFactories::shared());
        tk::setAnimationsEnabled(false);
        return made;
    }();
    return config;
}

// The root as the app has it: the controllers' scope around the navigator,
// which opens on the splash page; the API root is the loopback server.
class AppRootTest : public ::testing::Test {
protected:
    // Storage, addresses and Firebase are all in place before a page is made, since start is
    // called later by the test itself.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        FlavorConfig& config = flavor();
        // Each test has a server of its own, so the address from the test before is no longer of
        // use.
        config.baseUrl = server.url(QStringLiteral("api/")).toString();
        config.baseUrlAlias = config.baseUrl;
        // The test-pass API on the same fake, at "/testpass/".
        qputenv("LINDMAR_TEST_PASS_API_ROOT", server.url(QStringLiteral("testpass/")).toString().toUtf8());
        // These values live in the shared configuration and would otherwise carry over from an
        // earlier test.
        config.remoteAppConfig.reset();
        config.testMode = false;
        config.guestMode = false;
        // A request without a registered reply has its connection dropped, so a page sees a
        // network failure and not an invented answer.
        server.setFallback([](const ts::RecordedRequest&) { return FakeReply::drop(); });
        // Nothing the home screen starts leaves the machine; the device id
        // stays in the test's folder.
        m_firebase.emplace(config);
        Utility::useDeviceIdFileForTesting(m_dir.filePath(QStringLiteral("device_id")));
    }

    void TearDown() override
    {
        // The window goes first: it owns the scope, the navigator and the pages, which may still
        // use the store and Firebase while they are destroyed.
        m_window.reset();
        SharedStore::closeForTesting();
        m_firebase.reset();
    }

    // The root with `first` (the splash when none) as its only page.
    void start(QWidget* first = nullptr)
    {
        m_window = std::make_unique<QWidget>();
        // A fixed size keeps scroll ranges comparable, which matters to tests that move a list by
        // pixels.
        m_window->resize(800, 600);
        auto* scope = new tk::ProviderScope;
        // The controllers are in the scope before the splash is constructed, a few lines down. A
        // page passed in as `first` was constructed by the caller before this scope existed, and
        // joins it only with the push.
        provideFeatureControllers(*scope);
        m_navigator = new tk::Navigator(scope);
        scope->setChild(m_navigator);
        (new QVBoxLayout(m_window.get()))->addWidget(scope);
        (void)m_navigator->push(tk::pageRoute(first ? first : new Splash));
        m_window->show();
    }

    // The settings take two requests: the first reply carries the address of a second document in
    // `data`, and that document holds the tiles and the drawer. Both are served here, so call this
    // before the page that asks for them.
    void serveAppSettings()
    {
        const std::string documentUrl = server.url(QStringLiteral("settings.json")).toString().toStdString();
        server.on("GET", "/api/get/appsettingsurlv2",
                  FakeReply::json({{"status", 200}, {"data", documentUrl}, {"social_links_url", ""}}));
        server.on("GET", "/settings.json",
                  FakeReply::json({{"tiles", tk::Json::array({{{"title", "Courses"}, {"type", "COURSES"}}})},
                                   {"nav_drawer", tk::Json::array()}}));
    }

    // Gives false when the text has not appeared by the end of the wait. Use ts::showsText for a
    // check at this moment, without waiting.
    [[nodiscard]] bool shows(const QString& text) const
    {
        return ts::waitFor([&] { return ts::showsText(m_window.get(), text); });
    }

    // Saves the window's picture as `name`.png into LINDMAR_SCREENSHOT_DIR,
    // when set, for a person to look at.
    void captureWindow(const QString& name) const
    {
        // Lets pending layout and paint work finish, so the picture is of the settled window.
        QCoreApplication::processEvents();
        const QPixmap picture = m_window->grab();
        // The picture is taken and checked on every run; only saving it depends on the variable.
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    // The page on top, by name, and every page below it.
    [[nodiscard]] QStringList routeNames() const
    {
        QStringList names;
        for (const tk::Route* route : m_navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    // The snack bar showing now; empty when none.
    [[nodiscard]] QString snackBarText() const
    {
        // The messenger is looked up from the navigator, so this needs start.
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(m_navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    // Both halves count: the single route shows that nothing lies above or below, and the search
    // shows that this one page is the splash.
    [[nodiscard]] bool onSplash() const { return m_navigator->routes().size() == 1 && m_window->findChild<Splash*>(); }

    // Declared ahead of the window and Firebase, and so destroyed after them.
    ts::FakeHttpServer server;
    ts::FakeClock clock;
    // Set by start and owned by the window; it must not be used after TearDown has destroyed that.
    tk::Navigator* m_navigator = nullptr;

    [[nodiscard]] QWidget* window() const { return m_window.get(); }

private:
    // The folder is deleted with this member, after TearDown has closed the store that keeps its
    // file there.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
    // Optional so that SetUp can build it once the configuration has its addresses, and TearDown
    // can end it at a chosen moment.
    std::optional<InMemoryFirebase> m_firebase;
};

} // namespace fixture
