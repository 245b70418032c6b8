#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/blocs/download_progress/download_progress_cubit.h"
#include "app/config/flavor_config.h"
#include "app/config/records/nav_drawer_item.h"
#include "app/helpers/download_progress_listener.h"
#include "app/helpers/notification_helper.h"
#include "app/models/home/slider_data.h"
#include "app/screens/dashboard/banner_target.h"
#include "app/screens/dashboard/slider_card.h"
#include "app/screens/home/default_home_screen.h"
#include "app/screens/home/home.h"
#include "app/screens/home/home_tabs.h"
#include "app/storage/local_repo.h"
#include "app/ui/carousel.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "platform/os/download_progress.h"
#include "tests/app/helpers/fake_download_manager.h"
#include "tests/app/screens/home_fixture.h"
#include "tests/support/uncaught_errors.h"
#include "toolkit/navigation/route.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>

namespace {

using namespace std::chrono_literals;
using fixture::FakeReply;

ScreenRequest tabScreen(ScreenId id, QVariantList arguments = {})
{
    return {id, std::move(arguments)};
}

struct TapCase {
    const char* label;
    BottomNavTap tap;
};

// The flavor's two tables, tapped tab by tab.
TEST(HomeTabs, EachTabOfBothTablesFollowsTheTapRules)
{
    FlavorConfig& config = fixture::flavor();
    config.whatsappInHelp = QString();
    const HomeTabs normal = chooseHomeTabs(config, false);
    const std::vector<TapCase> normalTaps = {
        {"Home", SelectTab{0}},
        {"Store", SelectTab{1}},
        {"My Courses", SelectTab{2}},
        {"Help", PushTabScreen{tabScreen(ScreenId::ChatScreen, {true})}},
        {"Doubt AI", PushTabScreen{tabScreen(ScreenId::DoravUvezo, {true})}},
    };
    ASSERT_EQ(normal.bottomNavTitles.size(), qsizetype(normalTaps.size()));
    for (int index = 0; index < int(normalTaps.size()); ++index) {
        EXPECT_EQ(normal.bottomNavTitles[index].label, QString::fromLatin1(normalTaps[index].label));
        EXPECT_EQ(bottomNavTap(normal, index, config), normalTaps[index].tap) << normalTaps[index].label;
    }

    const HomeTabs review = chooseHomeTabs(config, true);
    const std::vector<TapCase> reviewTaps = {
        {"Home", SelectTab{0}},
        {"Downloads", PushTabScreen{tabScreen(ScreenId::Downloads, {0, true})}},
        {"Help", PushTabScreen{tabScreen(ScreenId::ChatScreen, {true})}},
    };
    ASSERT_EQ(review.bottomNavTitles.size(), qsizetype(reviewTaps.size()));
    for (int index = 0; index < int(reviewTaps.size()); ++index)
        EXPECT_EQ(bottomNavTap(review, index, config), reviewTaps[index].tap) << reviewTaps[index].label;
    EXPECT_EQ(bottomNavTap(normal, 9, config), BottomNavTap{OpenNothing{}});
}

TEST(HomeTabs, TheRulesOverOtherTables)
{
    FlavorConfig& config = fixture::flavor();
    const FlavorConfig::Tables saved{.bottomNav = *config.bottomNav,
                                     .bottomNavAlias = *config.bottomNavAlias,
                                     .bottomNavReview = *config.bottomNavReview};
    const BottomNavItem item{};
    const auto tab = [&item](const char* label, ScreenRequest screen) {
        BottomNavItem named = item;
        named.label = QString::fromLatin1(label);
        return BottomNavTab{named, std::move(screen)};
    };
    config.bottomNav = QList<BottomNavTab>{
        tab("Home", tabScreen(ScreenId::Dashboard)),  tab("Downloads", tabScreen(ScreenId::Downloads, {0, true})),
        tab("Whatsapp", tabScreen(ScreenId::MyZone)), tab("Chats", tabScreen(ScreenId::DummyScreen)),
        tab("Shorts", tabScreen(ScreenId::MyZone)),   tab("My Attempts", tabScreen(ScreenId::MyZone)),
        tab("Call us", tabScreen(ScreenId::MyZone)),  tab("Quiz", tabScreen(ScreenId::DummyScreen))};
    config.whatsappInHelp = QString();
    config.phoneNumber = QStringLiteral("9000000002");

    // Outside review mode the Downloads tab leaves the flavor's table too.
    HomeTabs tabs = chooseHomeTabs(config, false);
    ASSERT_EQ(tabs.bottomNavTitles.size(), 7);
    EXPECT_EQ(config.bottomNav->size(), 7);
    EXPECT_EQ(tabs.bottomNavTitles[1].label, QStringLiteral("Whatsapp"));
    const std::vector<BottomNavTap> taps = {
        SelectTab{0},
        // Without a WhatsApp contact the tab is an ordinary one.
        SelectTab{1},
        PushTabScreen{tabScreen(ScreenId::ChatScreen)},
        PushTabScreen{tabScreen(ScreenId::VideoShorts, {0})},
        PushTabScreen{tabScreen(ScreenId::TestPassAttempts)},
        CallPhoneNumber{QStringLiteral("9000000002")},
        // A stand-in without an alias opens nothing.
        OpenNothing{},
    };
    for (int index = 0; index < int(taps.size()); ++index)
        EXPECT_EQ(bottomNavTap(tabs, index, config), taps[index]) << index;
    config.whatsappInHelp = QStringLiteral("919000000001");
    EXPECT_EQ(bottomNavTap(tabs, 1, config), BottomNavTap{OpenWhatsappChat{QStringLiteral("919000000001")}});
    // With no aliases at all a stand-in tab is selected.
    config.bottomNavAlias = QMap<QString, ScreenRequest>();
    EXPECT_EQ(bottomNavTap(tabs, 6, config), BottomNavTap{SelectTab{6}});

    // Review mode with an empty review table keeps the normal tabs, at 0.
    config.bottomNavReview = QList<BottomNavTab>();
    config.bottomNavSelectedIndex = 2;
    tabs = chooseHomeTabs(config, true);
    EXPECT_EQ(tabs.bottomNavTitles.size(), 7);
    EXPECT_EQ(tabs.selectedIndex, 0);

    config.bottomNav = saved.bottomNav;
    config.bottomNavAlias = saved.bottomNavAlias;
    config.bottomNavReview = saved.bottomNavReview;
    config.bottomNavSelectedIndex = 0;
    config.whatsappInHelp = QString();
}

struct BannerCase {
    tk::Json typeFlag;
    const char* itemId;
    std::optional<ScreenRequest> target;
};

TEST(BannerTargets, EachFlagOpensItsScreen)
{
    const std::vector<BannerCase> cases = {
        {"1", "12", ScreenRequest{ScreenId::CourseDetails, {QStringLiteral("12")}}},
        {"2", "12", ScreenRequest{ScreenId::TestSeriesById, {QStringLiteral("12")}}},
        {"3", "",
         ScreenRequest{ScreenId::PlayerOneYoutube, {QStringLiteral("https://youtu.be/x"), QStringLiteral("T")}}},
        {"4", "", ScreenRequest{ScreenId::CategorizedCourses, {}}},
        {"5", "", ScreenRequest{ScreenId::MyWebView, {QStringLiteral("https://youtu.be/x")}}},
        {"6", "", ScreenRequest{ScreenId::VideoTimetable, {QStringLiteral("Live")}}},
        {"7", "101", ScreenRequest{ScreenId::FolderCourseById, {QStringLiteral("101")}}},
        {"11", "", ScreenRequest{ScreenId::Notes2, {QStringLiteral("Notes 2")}}},
        {"20", "0", ScreenRequest{ScreenId::Store, {}}},
        {"20", "", ScreenRequest{ScreenId::Store, {}}},
        {"20", "55", ScreenRequest{ScreenId::ProductInfoById, {QStringLiteral("55")}}},
        {"25", "", ScreenRequest{ScreenId::TestPassScreen, {QVariant(), QVariant(), QStringLiteral("Test Pass")}}},
        {"", "12", std::nullopt},
        {"9", "12", std::nullopt},
        // Only a text selects a target.
        {7, "101", std::nullopt},
        {nullptr, "101", std::nullopt},
    };
    for (const BannerCase& each : cases) {
        const SliderData banner{.id = QStringLiteral("1"),
                                .imageLink = {},
                                .typeFlag = each.typeFlag,
                                .itemId = QString::fromLatin1(each.itemId),
                                .title = QStringLiteral("T"),
                                .url = QStringLiteral("https://youtu.be/x")};
        EXPECT_EQ(bannerTarget(banner), each.target) << each.typeFlag.dump();
    }
}

tk::Json sliderJson(const char* id, const char* typeFlag)
{
    return {{"id", id}, {"ImageLink", ""}, {"TypeFlag", typeFlag}, {"Item_id", "0"}, {"title", ""}, {"url", ""}};
}

// The home screen on the app's root, signed in, against the loopback server.
class HomeScreenTest : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        serveBanners({sliderJson("1", "20"), sliderJson("2", "25")});
    }

    DefaultHomeScreen* home() const { return window()->findChild<DefaultHomeScreen*>(); }
    QStackedWidget* tabStack() const { return window()->findChild<QStackedWidget*>(QStringLiteral("homeTabs")); }
    // Whether the top route shows the screen named `name`.
    bool onTop(const char* name) const
    {
        return m_navigator->routes().back()->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr;
    }
    bool tap(const char* label) const
    {
        auto* button = window()->findChild<QToolButton*>(QString::fromLatin1(label));
        if (!button)
            return false;
        button->click();
        return true;
    }
};

TEST_F(HomeScreenTest, TheTabsSelectOrPushAndTheDashboardLoadsOnce)
{
    const ts::UncaughtErrors uncaught;
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return home() && tabStack(); }));
    EXPECT_EQ(tabStack()->count(), 5);
    EXPECT_TRUE(shows(QStringLiteral("Hello, Asha")));
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<SliderCard*>().size() == 2; }));

    ASSERT_TRUE(tap("Store"));
    EXPECT_EQ(tabStack()->currentIndex(), 1);
    EXPECT_EQ(home()->selectedIndex(), 1);
    // "Help" pushes the chat over the home screen and keeps the tab.
    ASSERT_TRUE(tap("Help"));
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2; }));
    EXPECT_TRUE(onTop("ChatScreen"));
    EXPECT_EQ(home()->selectedIndex(), 1);
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    ASSERT_TRUE(tap("Doubt AI"));
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2; }));
    EXPECT_TRUE(onTop("DoravUvezo"));
    m_navigator->pop();
    ASSERT_TRUE(tap("Home"));
    EXPECT_EQ(tabStack()->currentIndex(), 0);

    // Switching tabs and the states that came repainted sections only: each
    // set-up load went out once.
    (void)ts::waitFor([] { return false; }, 200ms);
    for (const char* path : {"/api/get/slider", "/api/get/coursecategories", "/api/get/quizuniqueexams"})
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(path)).size(), 1) << path;
    EXPECT_EQ(server.requestsTo(u"/api/get/slider").value(0).query, (ts::QueryItems{{"start", "0"}, {"userid", "41"}}));
    EXPECT_EQ(uncaught.count(), 0) << (uncaught.count() ? uncaught.messages().front() : std::string());
}

TEST_F(HomeScreenTest, TheDrawersHomeShowsTheDashboardTabFromAnotherTab)
{
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return home() && tabStack(); }));
    ASSERT_TRUE(tap("Store"));
    ASSERT_EQ(tabStack()->currentIndex(), 1);
    // The app's drawer leads with Home; this fixture's list is the flavor's own.
    FlavorConfig& config = FlavorConfig::instance();
    const std::optional<QList<NavDrawerItem>> saved = config.navDrawerItems;
    config.navDrawerItems =
        QList<NavDrawerItem>{NavDrawerItem{.title = QStringLiteral("Home"), .itemType = NavDrawerItemType::home}};
    const auto restore = qScopeGuard([&] { config.navDrawerItems = saved; });
    ASSERT_TRUE(tap("homeDrawerButton"));
    QWidget* drawer = nullptr;
    ASSERT_TRUE(ts::waitFor([&] { return (drawer = window()->findChild<QWidget*>(QStringLiteral("NavDrawer"))); }));
    ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(drawer, QStringLiteral("Home")); }));
    ASSERT_TRUE(ts::clickText(drawer, QStringLiteral("Home")));
    EXPECT_TRUE(ts::waitFor([&] { return tabStack()->currentIndex() == 0 && home()->selectedIndex() == 0; }));
    EXPECT_EQ(m_navigator->routes().size(), 1U);
}

TEST_F(HomeScreenTest, AFailingSetUpStepStopsNoOtherAndTheHomeShows)
{
    // The Firebase token and the update check fail; the main topic, the
    // tabs and the dashboard still come, and nothing escapes.
    server.on("GET", "/api/auth/getFirebaseLoginToken", FakeReply::json({{"message", "down"}}, 500));
    const ts::UncaughtErrors uncaught;
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return home() && tabStack(); }));
    const QString mainTopic = fixture::flavor().packageName.value_or(QString()) + QStringLiteral("-all");
    EXPECT_TRUE(ts::waitFor([&] { return NotificationHelper::messaging().subscribedTopics().contains(mainTopic); }));
    EXPECT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/api/auth/getFirebaseLoginToken").isEmpty(); }));
    EXPECT_TRUE(shows(QStringLiteral("Hello, Asha")));
    EXPECT_EQ(home()->tabs().bottomNavTitles.size(), 5);
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(uncaught.count(), 0) << (uncaught.count() ? uncaught.messages().front() : std::string());
}

TEST_F(HomeScreenTest, AMalformedSliderReplyLeavesTheSliderEmpty)
{
    serveBanners({{{"id", 1}}});
    start(new Home);
    ASSERT_TRUE(shows(QStringLiteral("Hello, Asha")));
    (void)ts::waitFor([&] { return !server.requestsTo(u"/api/get/slider").isEmpty(); });
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_TRUE(window()->findChildren<SliderCard*>().isEmpty());
}

TEST_F(HomeScreenTest, ABannerTapOpensItsTargetAndAFlaglessOneNothing)
{
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<SliderCard*>().size() == 2; }));
    window()->findChildren<SliderCard*>().at(1)->handleBannerNavigation();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2; }));
    EXPECT_TRUE(onTop("TestPassScreen"));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 1; }));
    SliderCard flagless(SliderData::fromJson(sliderJson("3", "")));
    flagless.setParent(tabStack());
    flagless.handleBannerNavigation();
    (void)ts::waitFor([] { return false; }, 100ms);
    EXPECT_EQ(m_navigator->routes().size(), 1U);
}

TEST_F(HomeScreenTest, LogoutLeavesOnlyTheWelcomeScreen)
{
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return home() && tabStack(); }));
    ASSERT_TRUE(tap("Help"));
    ASSERT_TRUE(ts::waitFor([&] { return m_navigator->routes().size() == 2; }));
    tk::read<AuthenticationBloc>(home()).add(LogoutUser{.context = tabStack()});
    ASSERT_TRUE(shows(QStringLiteral("Login to continue")));
    (void)ts::waitFor([] { return false; }, 200ms);
    EXPECT_EQ(m_navigator->routes().size(), 1U);
    EXPECT_FALSE(home());
}

// Animations are off in these tests, so each slide lands at once.
TEST_F(HomeScreenTest, TheCarouselSlidesOnEveryFourSecondsAndWraps)
{
    Carousel carousel({new QWidget, new QWidget, new QWidget}, {});
    carousel.resize(320, 180);
    EXPECT_EQ(carousel.heightForWidth(320), 180);
    const std::vector<int> shown = {1, 2, 0};
    clock.advance(3999ms);
    EXPECT_EQ(carousel.currentIndex(), 0);
    for (const int index : shown) {
        clock.advance(index == 1 ? 1ms : 4000ms);
        EXPECT_EQ(carousel.currentIndex(), index);
    }
    // A single banner stays.
    Carousel single({new QWidget}, {});
    clock.advance(8000ms);
    EXPECT_EQ(single.currentIndex(), 0);
}

// Each report is checked; a completed, failed, canceled or undefined task is
// marked at once, so a kill inside the debounce keeps the mark; 1500 ms after
// the last report of a burst that report refreshes the lists or the progress.
TEST_F(HomeScreenTest, DownloadReportsMarkAtOnceAndRefreshOnceByTheLast)
{
    const fixture::FakeDownloads fake;
    for (int i = 1; i <= 9; ++i)
        fake.manager->tasks.append({.taskId = QStringLiteral("task-") + QString::number(i)});
    DownloadProgressCubit progress;
    int published = 0;
    const auto subscription = progress.subscribe([&](const DownloadProgressState& state) {
        if (const auto* update = std::get_if<DownloadProgressUpdate>(&state))
            published += update->tasks.size() == fake.manager->tasks.size() ? 1 : 100;
    });
    const DownloadProgressListener listener(progress, nullptr);
    os::DownloadProgress& downloader = os::DownloadProgress::instance();
    using Status = os::DownloadTaskStatus;
    const QStringList lists = {"load videos", "load pdfs"};
    const QStringList reloads = {"reload videos", "reload pdfs"};
    struct Case {
        Status status;
        int progress;
        std::optional<bool> mark;
        QStringList asked;
        int published;
    };
    const std::vector<Case> cases = {
        {Status::running, 40, std::nullopt, {}, 1}, {Status::complete, 100, true, lists, 1},
        {Status::failed, -1, false, reloads, 0},    {Status::canceled, 20, false, {}, 1},
        {Status::undefined, 0, false, reloads, 0},  {Status::paused, 14, std::nullopt, reloads, 0},
        {Status::paused, 15, std::nullopt, {}, 1},  {Status::enqueued, 0, std::nullopt, reloads, 0},
        {Status::complete, 14, true, reloads, 0},
    };
    for (qsizetype i = 0; i < qsizetype(cases.size()); ++i) {
        const Case& c = cases[i];
        const QString task = QStringLiteral("task-") + QString::number(i + 1);
        SCOPED_TRACE(task.toStdString());
        fake.reloads->asked.clear();
        published = 0;
        downloader.report(task, int(c.status), c.progress);
        QCoreApplication::processEvents();
        EXPECT_EQ(LocalRepo().getDownloadStatus(task), c.mark) << "written before the refresh";
        clock.advance(1499ms);
        EXPECT_TRUE(fake.reloads->asked.isEmpty());
        clock.advance(1ms);
        EXPECT_EQ(fake.reloads->asked, c.asked);
        EXPECT_EQ(published, c.published);
    }

    // A burst: one refresh, 1500 ms after its last report, by that report.
    fake.reloads->asked.clear();
    published = 0;
    for (int percent = 10; percent <= 100; percent += 10) {
        downloader.report(QStringLiteral("task-1"), int(percent == 100 ? Status::complete : Status::running), percent);
        QCoreApplication::processEvents();
        clock.advance(100ms);
    }
    clock.advance(1399ms);
    EXPECT_TRUE(fake.reloads->asked.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(fake.reloads->asked, lists);
    EXPECT_EQ(published, 1);

    // Dropped: an unknown task, a status or progress out of range, odd ids.
    fake.reloads->asked.clear();
    downloader.report(QStringLiteral("task-unknown"), int(Status::complete), 100);
    downloader.report(QStringLiteral("task-3"), 42, 100);
    downloader.report(QStringLiteral("task-2"), int(Status::failed), 900);
    downloader.report(QStringLiteral(" "), int(Status::complete), 100);
    downloader.report(QStringLiteral("bad\nid"), int(Status::complete), 100);
    QCoreApplication::processEvents();
    clock.advance(2000ms);
    EXPECT_TRUE(fake.reloads->asked.isEmpty());
    EXPECT_EQ(LocalRepo().getDownloadStatus(QStringLiteral("task-unknown")), std::nullopt);
    EXPECT_EQ(LocalRepo().getDownloadStatus(QStringLiteral("task-2")), true) << "a dropped report changes no mark";
    EXPECT_EQ(LocalRepo().getDownloadedStatus(), (QStringList{"task-2", "task-9", "task-1"}));
}

} // namespace
