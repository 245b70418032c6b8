#include "app/helpers/universal_link_service.h"

#include "app/config/screen_factories.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/course_live_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/shared_store.h"
#include "platform/os/app_link.h"
#include "platform/os/app_links.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/helpers_ui/recorded_screens.h"
#include "tests/app/main/started_app.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace {

QString appLink(const QString& pathAndQuery)
{
    return os::appLinkScheme() + QStringLiteral("://lindmar/") + pathAndQuery;
}

QStringList startWith(const QString& link)
{
    return {QStringLiteral("Lindmar"), link};
}

// The screen on top of `navigator`, by the name the recorded screens carry.
QString topScreen(const tk::Navigator& navigator)
{
    const tk::Route* route = navigator.currentRoute();
    return route && route->content() ? route->content()->objectName() : QString();
}

void signIn()
{
    (void)LocalRepo().setUserData(SignInData{.userid = QStringLiteral("41"), .token = QStringLiteral("t")});
}

// A shown window whose navigator, under its own key, starts on a page named
// "Start"; a fresh store; every screen recorded; the API root on a loopback
// server.
class UniversalLinkServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        FlavorConfig& config = fixture::lindmarConfig();
        m_savedBaseUrl = config.baseUrl;
        config.baseUrl = server.url(QStringLiteral("api/")).toString();
        new QVBoxLayout(&m_window);
        m_window.resize(400, 300);
        m_window.show();
    }

    void TearDown() override
    {
        m_service.reset();
        fixture::lindmarConfig().baseUrl = m_savedBaseUrl;
        SharedStore::closeForTesting();
    }

    // The window's navigator, made on first use, showing a new page "Start"
    // as its only route.
    tk::Navigator& navigatorOnStart()
    {
        if (!m_navigator) {
            m_navigator = new tk::Navigator(&m_window, &key);
            m_window.layout()->addWidget(m_navigator);
        }
        auto* start = new QWidget;
        start->setObjectName(QStringLiteral("Start"));
        if (m_navigator->routes().empty())
            (void)m_navigator->push(tk::pageRoute(start));
        else
            (void)m_navigator->pushReplacement(tk::pageRoute(start));
        EXPECT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
        return *m_navigator;
    }

    // Starts a service as the app would be started with `link`; gives its
    // links, which it handles before anyone else hears of them.
    os::AppLinks& startWithLink(const QString& link)
    {
        auto links = std::make_unique<os::AppLinks>(startWith(link), m_dir.filePath(QStringLiteral("links")));
        os::AppLinks& source = *links;
        m_service = std::make_unique<UniversalLinkService>(std::move(links));
        m_service->init(key);
        return source;
    }

    void handOver(const QString& link)
    {
        ASSERT_TRUE(os::handOverStartLink(startWith(link), m_dir.filePath(QStringLiteral("links"))));
    }

    // The one screen the start link opened, once it replaced "Start".
    ScreenRequest openedBy(const QString& link)
    {
        tk::Navigator& navigator = navigatorOnStart();
        startWithLink(link);
        EXPECT_TRUE(ts::waitFor([&] { return topScreen(navigator) != u"Start"; })) << link.toStdString();
        // Replaced: the page below goes once the new one has arrived.
        EXPECT_TRUE(ts::waitFor([&] { return navigator.routes().size() == 1; }));
        return recorded.takeOnly();
    }

    tk::NavigatorKey key;
    fixture::RecordedScreens recorded;
    ts::FakeHttpServer server;

private:
    QTemporaryDir m_dir;
    std::optional<QString> m_savedBaseUrl;
    QWidget m_window;
    tk::Navigator* m_navigator = nullptr;
    std::unique_ptr<UniversalLinkService> m_service;
};

TEST_F(UniversalLinkServiceTest, OpensTheScreenOfEachKind)
{
    const QString folderTitle = QStringLiteral("Folder Level Courses");
    const struct {
        QString pathAndQuery;
        ScreenRequest screen;
    } cases[] = {
        {"courses/7", {ScreenId::FolderLevelCoursesScreen, {"-1", "-1", "-1", QVariant(), folderTitle}}},
        {"Courses", {ScreenId::Home, {}}},
        {"test-series", {ScreenId::AllTestSeries, {true}}},
        {"pdf?type=4", {ScreenId::EBooks, {"Ebook"}}},
        {"pdf?type=11", {ScreenId::Syllabus, {"Syllabus"}}},
        {"pdf?type=21", {ScreenId::Notes, {}}},
        {"pdf?type=20", {ScreenId::Notes2, {"Notes 2", true}}},
        {"pdf?type=5", {ScreenId::Home, {}}},
        {"pdf", {ScreenId::Home, {}}},
        {"quiz/3?type=4", {ScreenId::DailyQuiz, {"Daily Quiz"}}},
        {"exterior-books", {ScreenId::ExternalBooks, {"External Book", true}}},
        {"books", {ScreenId::Store, {QString(), false, false}}},
        {"new-courses/42", {ScreenId::FolderCourseById, {"42"}}},
        {"live", {ScreenId::Home, {}}},
        {"somewhere/else", {ScreenId::Home, {}}},
    };
    signIn();
    for (const auto& c : cases)
        EXPECT_EQ(openedBy(appLink(c.pathAndQuery)), c.screen) << c.pathAndQuery.toStdString();
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UniversalLinkServiceTest, OpensALiveClassTheServerKnowsAndHomeForOneItDoesNot)
{
    CourseLiveData live;
    live.id = "171";
    live.folderWiseCourse = "1";
    live.ytFlag = "1";
    live.courseId = "88";
    live.isPurchased = "0";
    server.on("POST", QStringLiteral("/api/get/live_video_details"),
              ts::FakeReply::json({{"status", 200}, {"data", nlohmann::ordered_json(live.toJson())}}));
    signIn();

    EXPECT_EQ(openedBy(appLink(QStringLiteral("live/171"))),
              (ScreenRequest{ScreenId::LiveClassRedirectionScreen, {"171", true, "1", "88", false, false, "0"}}));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().at(0).queryValue(u"stream_id"), QStringLiteral("171"));

    server.on("POST", QStringLiteral("/api/get/live_video_details"), ts::FakeReply::empty(404));
    EXPECT_EQ(openedBy(appLink(QStringLiteral("live/999"))), (ScreenRequest{ScreenId::Home, {}}));
}

TEST_F(UniversalLinkServiceTest, SignedOutEveryLinkOpensTheOpeningScreenWithoutAsking)
{
    EXPECT_EQ(openedBy(appLink(QStringLiteral("live/171"))), (ScreenRequest{ScreenId::Opening, {}}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UniversalLinkServiceTest, LinksThatNameNoScreenOpenNothing)
{
    signIn();
    tk::Navigator& navigator = navigatorOnStart();
    QSignalSpy handled(&startWithLink(os::appLinkScheme() + QStringLiteral("://lindmar")), &os::AppLinks::linkReceived);
    for (const QString& path : {QStringLiteral("/"), QStringLiteral("/new-courses"), QStringLiteral("//quiz")})
        handOver(os::appLinkScheme() + QStringLiteral("://lindmar") + path);
    ASSERT_TRUE(ts::waitFor([&] { return handled.size() == 3; }));
    // A link that opens a screen: the only screen opened, once it is up.
    handOver(appLink(QStringLiteral("books")));
    ASSERT_TRUE(ts::waitFor([&] { return topScreen(navigator) == u"Store"; }));
    EXPECT_EQ(recorded.takeOnly().id, ScreenId::Store);
}

// Ids a crafted link may carry: each is dropped before any request, and the
// page on top (a running exam, say) stays where it is.
TEST_F(UniversalLinkServiceTest, ACraftedIdAsksNothingAndLeavesThePageOnTop)
{
    signIn();
    tk::Navigator& navigator = navigatorOnStart();
    QSignalSpy handled(&startWithLink(os::appLinkScheme() + QStringLiteral("://lindmar")), &os::AppLinks::linkReceived);
    const QStringList crafted{QStringLiteral("../x"), QStringLiteral("a%2Fb"), QString(300, u'7'),
                              QStringLiteral("%0A"), QString()};
    for (const QString& kind : {QStringLiteral("live/"), QStringLiteral("new-courses/")}) {
        for (const QString& id : crafted)
            handOver(appLink(kind + id));
    }
    ASSERT_TRUE(ts::waitFor([&] { return handled.size() == 2 * crafted.size(); }));
    // A link that opens a screen: the only screen opened, once it is up.
    handOver(appLink(QStringLiteral("books")));
    ASSERT_TRUE(ts::waitFor([&] { return topScreen(navigator) == u"Store"; }));
    EXPECT_EQ(recorded.takeOnly().id, ScreenId::Store);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UniversalLinkServiceTest, DropsLinksWhileItsKeyHasNoNavigatorAndListensOn)
{
    signIn();
    QSignalSpy handled(&startWithLink(appLink(QStringLiteral("quiz"))), &os::AppLinks::linkReceived);
    handOver(appLink(QStringLiteral("books")));
    ASSERT_TRUE(ts::waitFor([&] { return handled.size() == 1; }));
    EXPECT_TRUE(recorded.requests().isEmpty());

    tk::Navigator& navigator = navigatorOnStart();
    handOver(appLink(QStringLiteral("test-series")));
    ASSERT_TRUE(ts::waitFor([&] { return topScreen(navigator) == u"AllTestSeries"; }));
    EXPECT_EQ(recorded.takeOnly().id, ScreenId::AllTestSeries);
}

// The app as started: the root starts the process's service once its first
// frame is drawn, and the start link then replaces the splash page.
TEST(UniversalLinkServiceInApp, HandlesTheStartLinkAfterTheRootsFirstFrame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SharedStore::useFileForTesting(dir.filePath(QStringLiteral("preferences.sqlite")));
    signIn();
    UniversalLinkService::setInstanceForTesting(std::make_unique<UniversalLinkService>(std::make_unique<os::AppLinks>(
        startWith(appLink(QStringLiteral("quiz"))), dir.filePath(QStringLiteral("links")))));

    (void)fixture::startedRoot();
    // Made after the start, which registers the placeholders.
    fixture::RecordedScreens recorded;
    tk::Navigator* navigator = tk::rootNavigatorKey().currentState();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(topScreen(*navigator), u"Splash");
    EXPECT_TRUE(recorded.requests().isEmpty());

    ASSERT_TRUE(ts::waitFor([&] { return topScreen(*navigator) == u"DailyQuiz"; }));
    EXPECT_TRUE(ts::waitFor([&] { return navigator->routes().size() == 1; }));
    EXPECT_EQ(recorded.takeOnly(), (ScreenRequest{ScreenId::DailyQuiz, {"Daily Quiz"}}));
}

} // namespace
