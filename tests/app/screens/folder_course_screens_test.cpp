// The folder catalogue, its cards and the folder course screen on the
// offscreen platform, against the loopback fake standing for the API.

#include "app/helpers/folder_course_helper.h"
#include "app/helpers/notification_helper.h"
#include "app/main/route_observer.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/aadhaar_verification.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/folder_courses/filter_folder_courses_screen.h"
#include "app/screens/folder_courses/folder_content_screens.h"
#include "app/screens/folder_courses/folder_course_by_id.h"
#include "app/screens/folder_courses/folder_course_details_body.h"
#include "app/screens/folder_courses/folder_course_screens.h"
#include "app/screens/folder_courses/folder_level_courses_detail_screen.h"
#include "app/screens/folder_courses/folder_level_courses_screen.h"
#include "app/screens/test_series/test_series_screens.h"
#include "app/storage/local_repo.h"
#include "app/ui/image_builder.h"
#include "app/ui/offline_text.h"
#include "app/ui/tiles/folder_level_courses/folder_course_price.h"
#include "app/ui/tiles/folder_level_courses/folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/hobvarin_folder_level_course_tile.h"
#include "app/ui/tiles/folder_level_courses/orlenby_folder_level_course_tile.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/route_observer.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using ts::FakeReply;

tk::Json entry(const char* id, const char* name, const char* parent, const char* type = "FOLDER")
{
    return {{"id", id},       {"course_name", name}, {"parent_id", parent},       {"type", type},
            {"is_paid", "0"}, {"price", "0"},        {"course_slug", id},         {"price_without_gst", "-1"},
            {"mrp", "0"},     {"currency", nullptr}, {"is_aadhar_mandatory", "0"}};
}

tk::Json folderListReply(tk::Json data, tk::Json parentId = nullptr)
{
    tk::Json reply = {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
    if (!parentId.is_null())
        reply["parent_id"] = std::move(parentId);
    return reply;
}

const tk::Json kNoClasses = {{"status", 200},
                             {"msg", nullptr},
                             {"message", "ok"},
                             {"total", 0},
                             {"data", {{"live", tk::Json::array()}, {"upcoming", tk::Json::array()}}}};

class FolderCourseScreens : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addFolderCourseScreens(ScreenFactories::shared());
        // The course screen's "Tests" tab.
        addTestSeriesScreens(ScreenFactories::shared());
        addFolderContentScreens(ScreenFactories::shared());
        FlavorConfig::instance().packageName = QStringLiteral("com.lindmar");
        server.on("GET", "/api/get/course_contents_by_live_status", FakeReply::json(kNoClasses));
    }

    // The root on an empty page with `page` pushed over it.
    void open(QWidget* page)
    {
        start(new QWidget);
        m_navigator->addObserver(&routeObserver());
        window()->resize(420, 4000);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // The three-level tree: the top holds folder 1 and a course; folder 1
    // holds folder 11; folder 11 holds two courses.
    void serveTree()
    {
        server.on("GET", "/api/get/folder_courses", [](const ts::RecordedRequest& request) {
            const QString parent = request.queryValue(u"parent_id").value_or(QString());
            tk::Json data = tk::Json::array();
            if (parent == u"-1") {
                data = {entry("1", "Engineering", "-1"), entry("2", "Foundation", "-1", "COURSE")};
            } else if (parent == u"1") {
                data = {entry("11", "JEE Main", "1")};
            } else if (parent == u"11") {
                data = {entry("111", "Complete Batch", "11", "COURSE"), entry("112", "Test Series", "11", "COURSE")};
            }
            return FakeReply::json(folderListReply(std::move(data)));
        });
        server.on("GET", "/api/get/parent_folder_courses", [](const ts::RecordedRequest& request) {
            const QString folder = request.queryValue(u"current_folder_id").value_or(QString());
            if (folder == u"11")
                return FakeReply::json(folderListReply({entry("1", "Engineering", "-1")}, "1"));
            return FakeReply::json(folderListReply(tk::Json::array(), -1));
        });
    }

    [[nodiscard]] FolderLevelCoursesScreen* level() const
    {
        return dynamic_cast<FolderLevelCoursesScreen*>(m_navigator->currentRoute()->content());
    }

    // Waits until the page on top is the level of `folder`, listing `shown`.
    [[nodiscard]] bool showsLevel(const QString& folder, const QString& shown) const
    {
        return ts::waitFor([&] { return level() && level()->properties().folderId == folder; }) && this->shows(shown);
    }

    void back() { m_navigator->back(); }

    static void storeProfile(const char* aadhaarImage)
    {
        tk::Json profile = samples::userProfileJson();
        profile["aadhar_image"] = aadhaarImage;
        (void)LocalRepo().setUserProfileData(UserProfile::fromJson(profile));
    }

    static AllCourseData boughtCourse(const char* aadhaarMandatory)
    {
        tk::Json course = entry("70", "Guarded Batch", "-1", "COURSE");
        course["is_paid"] = "1";
        course["is_aadhar_mandatory"] = aadhaarMandatory;
        return AllCourseData::fromJson(course);
    }
};

TEST_F(FolderCourseScreens, AThreeLevelTreeIsWalkedDownAndBackUpOnOnePage)
{
    serveTree();
    open(new FolderLevelCoursesScreen({.title = QStringLiteral("Courses")}));
    ASSERT_TRUE(showsLevel(QStringLiteral("-1"), QStringLiteral("Engineering")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Engineering")));
    ASSERT_TRUE(showsLevel(QStringLiteral("1"), QStringLiteral("JEE Main")));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(showsLevel(QStringLiteral("11"), QStringLiteral("Test Series")));
    // Walking down replaced the page each time.
    EXPECT_EQ(m_navigator->routes().size(), 2u);
    EXPECT_EQ(level()->properties().parentId, QStringLiteral("1"));

    // Up to folder 1, whose own parent the lookup does not tell: listed
    // through the folder the user came back from. Folder 11's parent was
    // looked up while it was shown; folder 1's is looked up now.
    ASSERT_TRUE(ts::waitFor([this] { return level()->knowsTheLevelAbove(); }));
    server.clearRequests();
    back();
    ASSERT_TRUE(showsLevel(QStringLiteral("1"), QStringLiteral("JEE Main")));
    EXPECT_EQ(level()->properties().cameBackFrom, QStringLiteral("11"));
    ASSERT_TRUE(ts::waitFor([this] { return server.requestCount() == 3; }));
    QStringList asked;
    for (const ts::RecordedRequest& request : server.requests())
        asked.append(request.path + u'?' + request.target.split('?').value(1));
    asked.sort();
    EXPECT_EQ(asked,
              (QStringList{"/api/get/folder_courses?parent_id=1", "/api/get/parent_folder_courses?current_folder_id=1",
                           "/api/get/parent_folder_courses?current_folder_id=11"}));

    // Up to the top, under an empty title, then out.
    ASSERT_TRUE(ts::waitFor([this] { return level()->knowsTheLevelAbove(); }));
    back();
    ASSERT_TRUE(showsLevel(QStringLiteral("-1"), QStringLiteral("Foundation")));
    EXPECT_TRUE(level()->properties().title.isEmpty());
    EXPECT_EQ(m_navigator->routes().size(), 2u);
    back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
}

TEST_F(FolderCourseScreens, BackLeavesAtTheRootFolderAndWhenTheLevelAboveIsUnknown)
{
    serveTree();
    // A tile's folder: back leaves at once, without a request.
    open(new FolderLevelCoursesScreen({.folderId = QStringLiteral("11"), .initialParentId = QStringLiteral("11")}));
    ASSERT_TRUE(shows(QStringLiteral("Test Series")));
    server.clearRequests();
    back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    EXPECT_EQ(server.requestCount(), 0);

    // The lookup of the level above failed: back leaves the catalogue.
    server.on("GET", "/api/get/parent_folder_courses", FakeReply::json({{"message", "down"}}, 500));
    (void)m_navigator->push(tk::pageRoute(
        new FolderLevelCoursesScreen({.folderId = QStringLiteral("11"), .parentId = QStringLiteral("1")})));
    ASSERT_TRUE(showsLevel(QStringLiteral("11"), QStringLiteral("Test Series")));
    ASSERT_TRUE(ts::waitFor([this] { return server.requestCount() >= 2; }));
    back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
}

// The platform stops answering: back goes up to the level looked up while
// the page was shown, and leaves from a level whose lookup still waits.
TEST_F(FolderCourseScreens, BackNeverWaitsOnThePlatform)
{
    serveTree();
    open(new FolderLevelCoursesScreen({.folderId = QStringLiteral("11"), .parentId = QStringLiteral("1")}));
    ASSERT_TRUE(showsLevel(QStringLiteral("11"), QStringLiteral("Test Series")));
    ASSERT_TRUE(ts::waitFor([this] {
        const QList<ts::RecordedRequest> requests = server.requests();
        return std::any_of(requests.begin(), requests.end(), [](const ts::RecordedRequest& request) {
            return request.path == u"/api/get/parent_folder_courses";
        });
    }));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    server.on("GET", "/api/get/folder_courses", FakeReply::noAnswer());
    server.on("GET", "/api/get/parent_folder_courses", FakeReply::noAnswer());

    constexpr std::chrono::milliseconds kAtOnce(500);
    back();
    ASSERT_TRUE(ts::waitFor([this] { return level() && level()->properties().folderId == u"1"; }, kAtOnce))
        << "back waited on the platform";
    EXPECT_EQ(m_navigator->routes().size(), 2u);
    back();
    EXPECT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }, kAtOnce))
        << "back from a level being looked up waited on the platform";
}

TEST_F(FolderCourseScreens, AFolderTappedOnTheBottomPageIsPushedOverIt)
{
    server.on(
        "GET", "/api/get/courselistnewv2",
        FakeReply::json(folderListReply({entry("1", "Engineering", "-1"), entry("2", "Foundation", "-1", "COURSE")})));
    serveTree();
    // The Store tab: the home page is the navigator's only page.
    start(new FilterFolderCoursesScreen({.examId = QStringLiteral("9"), .showAppBar = false}));
    ASSERT_TRUE(shows(QStringLiteral("Engineering")));
    EXPECT_EQ(server.requests().front().queryValue(u"start"), QStringLiteral("-1"));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Engineering")));
    ASSERT_TRUE(showsLevel(QStringLiteral("1"), QStringLiteral("JEE Main")));
    EXPECT_EQ(routeNames(), (QStringList{"FilterFolderCoursesScreen", "FolderLevelCoursesScreen"}));
}

TEST_F(FolderCourseScreens, ListsShowTheEmptyPanelTheErrorTextAndSyncTheirTopics)
{
    const struct {
        const char* name;
        FakeReply reply;
        QString shown;
    } cases[] = {
        {"an empty level", FakeReply::json(folderListReply(tk::Json::array())), QStringLiteral("No content available")},
        {"a reply that does not parse", FakeReply::jsonText("{\"data\": [ {"), QStringLiteral("Uh Oh! Please retry ")},
        {"a server failure", FakeReply::json({{"message", "down"}}, 500), QStringLiteral("Uh Oh! Please retry ")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/folder_courses", testCase.reply);
        open(new FolderLevelCoursesScreen({}));
        EXPECT_TRUE(shows(testCase.shown));
    }

    // Every entry's topic, bought or not, folders too; a topic the messaging
    // service refuses is skipped and the list is stored all the same.
    tk::Json bought = entry("5", "Bought", "-1", "COURSE");
    bought["is_paid"] = 1;
    tk::Json refused = entry("6", "Refused", "-1");
    refused["course_slug"] = "bad slug";
    server.on("GET", "/api/get/folder_courses",
              FakeReply::json(folderListReply({entry("4", "Folder", "-1"), bought, refused})));
    open(new FolderLevelCoursesScreen({}));
    ASSERT_TRUE(shows(QStringLiteral("Refused")));
    const QStringList expected = {"com.lindmar-np-4", "com.lindmar-5", "com.lindmar-np-bad slug"};
    ASSERT_TRUE(
        ts::waitFor([] { return LocalRepo().getSlugs(QStringLiteral("FOLDER_COURSES_SLUGS_LIST")).has_value(); }));
    EXPECT_EQ(*LocalRepo().getSlugs(QStringLiteral("FOLDER_COURSES_SLUGS_LIST")), expected);
    const QStringList subscribed = NotificationHelper::messaging().subscribedTopics();
    EXPECT_TRUE(subscribed.contains(QStringLiteral("com.lindmar-5")));
    EXPECT_FALSE(subscribed.contains(QStringLiteral("com.lindmar-np-bad slug")));
}

TEST_F(FolderCourseScreens, AFailedListOffersARetryThatAsksAgain)
{
    server.on("GET", "/api/get/folder_courses", FakeReply::json({{"message", "down"}}, 500));
    open(new FolderLevelCoursesScreen({}));
    ASSERT_TRUE(shows(QStringLiteral("Uh Oh! Please retry ")));
    // The platform is back: Retry asks for the same level and lists it.
    server.on("GET", "/api/get/folder_courses", FakeReply::json(folderListReply({entry("4", "Back Online", "-1")})));
    const qsizetype asked = server.requests().size();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Retry")));
    ASSERT_TRUE(shows(QStringLiteral("Back Online")));
    EXPECT_GT(server.requests().size(), asked);
}

// The texts every card shows, per record: the default card, then the client
// cards (Orlenby and Hobvarin, white), which show any number as the price.
struct CardCase {
    const char* name;
    tk::Json priceWithoutGst;
    tk::Json price;
    tk::Json mrp;
    tk::Json currency;
    tk::Json isPaid;
    // Shown on the default card and on the client cards, in order.
    QStringList defaultTexts;
    QStringList clientTexts;
};

QStringList priceTexts(QWidget* card)
{
    QStringList texts;
    if (QWidget* pricing = card->findChild<QWidget*>(QStringLiteral("pricing")))
        for (const QLabel* label : pricing->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts.append(label->text());
    return texts;
}

TEST_F(FolderCourseScreens, CardsShowThePriceCurrencyStrikeAndDiscountOfTheirRecord)
{
    const std::vector<CardCase> cases = {
        {"price without GST, strike and discount",
         "499",
         "590",
         "999",
         nullptr,
         "0",
         {"₹499", "₹999", "50% Off"},
         {"₹499", "₹999", "50% Off"}},
        {"no price without GST",
         "-1",
         "400",
         "500",
         "INR",
         "0",
         {"₹400", "₹500", "20% Off"},
         {"₹400", "₹500", "20% Off"}},
        {"a blank price without GST", "", "400", "0", nullptr, "0", {"₹400"}, {"₹400"}},
        {"dollars", nullptr, "499", "", "USD", "0", {"USD 499"}, {"USD 499"}},
        {"strike below the price", "-1", "600", "500", nullptr, "0", {"₹600"}, {"₹600"}},
        {"free", "", "-10", "0", nullptr, "0", {}, {"₹-10"}},
        {"a price that is not a number", "", "soon", "999", nullptr, "0", {}, {}},
        {"bought", "-1", "400", "500", nullptr, "1", {}, {}},
    };
    start(new QWidget);
    for (const CardCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        tk::Json json = entry("9", "Priced", "-1", "COURSE");
        json["price_without_gst"] = testCase.priceWithoutGst;
        json["price"] = testCase.price;
        json["mrp"] = testCase.mrp;
        json["currency"] = testCase.currency;
        json["is_paid"] = testCase.isPaid;
        const AllCourseData course = AllCourseData::fromJson(json);
        const std::unique_ptr<QWidget> plain(new FolderLevelCourseTile({.course = course}));
        EXPECT_EQ(priceTexts(plain.get()), testCase.defaultTexts);
        const std::unique_ptr<QWidget> orlenby(new OrlenbyFolderLevelCourseTile(course, QStringLiteral("-1")));
        EXPECT_EQ(priceTexts(orlenby.get()), testCase.clientTexts);
        const std::unique_ptr<QWidget> hobvarin(new HobvarinFolderLevelCourseTile(course, QStringLiteral("-1")));
        EXPECT_EQ(priceTexts(hobvarin.get()), testCase.clientTexts);
        // Bought: no "Buy Now" on the client cards.
        EXPECT_EQ(ts::findWidget(orlenby.get(), QStringLiteral("Buy Now")) != nullptr, testCase.isPaid == "0");
    }
}

// The default card, made before it is placed as a list makes its rows, fits
// a narrow window: its thumbnail takes 35 % of the window's width as laid out
// and gives way to the price block where the window has no room for both.
TEST_F(FolderCourseScreens, TheDefaultCardFitsANarrowWindowAndFollowsItsWidth)
{
    tk::Json json = entry("9", "Foundation Batch 2027", "-1", "COURSE");
    json["price"] = "2999";
    json["mrp"] = "4999";
    start(new QWidget);
    auto* card = new FolderLevelCourseTile({.course = AllCourseData::fromJson(json)});
    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(card);
    (void)m_navigator->push(tk::pageRoute(page));
    const auto thumbnailWidth = [card] { return card->findChild<ImageBuilder*>()->parentWidget()->width(); };
    for (const int windowWidth : {420, 320, 600}) {
        SCOPED_TRACE(windowWidth);
        window()->resize(windowWidth, 700);
        ASSERT_TRUE(ts::waitFor([&] { return card->width() > 0 && card->width() <= page->width(); }));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_LE(card->minimumSizeHint().width(), page->width());
        EXPECT_LE(card->geometry().right(), page->width());
        // The whole design where there is room for it; less of it where not.
        if (windowWidth >= 600)
            EXPECT_EQ(thumbnailWidth(), int(windowWidth * 0.35));
        else
            EXPECT_LE(thumbnailWidth(), int(windowWidth * 0.35));
        EXPECT_GT(thumbnailWidth(), 0);
        const QWidget* pricing = card->findChild<QWidget*>(QStringLiteral("pricing"));
        ASSERT_TRUE(pricing);
        EXPECT_LE(pricing->mapTo(card, QPoint(pricing->width(), 0)).x(), card->width()) << "the price block is cut";
    }
}

TEST_F(FolderCourseScreens, TheOfflineBatchCardOffersASeatAndButtonsOnAFolderDoNothing)
{
    tk::Json offline = entry("9", "Evening Batch", "-1", "COURSE");
    offline["offline_flag"] = "1";
    offline["price"] = "4000";
    offline["mrp"] = "5000";
    const std::unique_ptr<QWidget> card(
        new HobvarinFolderLevelCourseTile(AllCourseData::fromJson(offline), QStringLiteral("-1")));
    EXPECT_EQ(priceTexts(card.get()), (QStringList{"₹4000", "₹5000", "For registration"}));
    EXPECT_TRUE(ts::findWidget(card.get(), QStringLiteral("BOOK A SEAT")));
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("forwardArrow")));
    EXPECT_FALSE(ts::findWidget(card.get(), QStringLiteral("Explore")));

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("caller"));
    open(page);
    auto* folderCard = new OrlenbyFolderLevelCourseTile(AllCourseData::fromJson(entry("1", "Engineering", "-1")),
                                                        QStringLiteral("-1"), page);
    folderCard->show();
    ASSERT_TRUE(ts::clickText(folderCard, QStringLiteral("Explore")));
    ASSERT_TRUE(ts::clickText(folderCard, QStringLiteral("Buy Now")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(routeNames(), (QStringList{"", "caller"}));
}

// Every way into a bought course whose Aadhaar is mandatory passes the same
// check: the upload first while no image is on file.
TEST_F(FolderCourseScreens, EveryEntryPointOpensTheAadhaarUploadWithoutAnImageOnFile)
{
    tk::Json byId = boughtCourse("1").toJson();
    server.on("GET", "/api/get/coursenew_by_idv2", FakeReply::json(folderListReply({byId})));
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> entries = {
        {"the default card",
         [](QWidget* page) {
             auto* card = new FolderLevelCourseTile({.course = boughtCourse("1")}, page);
             card->show();
             QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
         }},
        {"the Orlenby card's Explore",
         [](QWidget* page) {
             auto* card = new OrlenbyFolderLevelCourseTile(boughtCourse("1"), QStringLiteral("-1"), page);
             card->show();
             ASSERT_TRUE(ts::clickText(card, QStringLiteral("Explore")));
         }},
        {"the Hobvarin card's Explore",
         [](QWidget* page) {
             auto* card = new HobvarinFolderLevelCourseTile(boughtCourse("1"), QStringLiteral("-1"), page);
             card->show();
             ASSERT_TRUE(ts::clickText(card, QStringLiteral("Explore")));
         }},
        {"a course list", [](QWidget* page) { course_actions::openFolderCourse(page, boughtCourse("1")); }},
        {"a link or banner", [this](QWidget*) { (void)m_navigator->push(tk::pageRoute(new FolderCourseById("70"))); }},
    };
    for (const auto& [name, openFrom] : entries) {
        SCOPED_TRACE(name);
        for (const char* image : {"", "https://files.example.com/aadhaar.png"}) {
            SCOPED_TRACE(image);
            storeProfile(image);
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("caller"));
            open(page);
            openFrom(page);
            const char* expected = *image ? "FolderLevelCoursesDetailScreen" : "AadhaarVerification";
            ASSERT_TRUE(ts::waitFor([&] { return routeNames().constLast() == QString::fromLatin1(expected); }))
                << qPrintable(routeNames().join(u' '));
        }
    }

    // Not bought, or the check off: straight to the course screen, the
    // profile never asked for.
    server.clearRequests();
    for (const AllCourseData& course :
         {boughtCourse("0"), AllCourseData::fromJson(entry("71", "Free", "-1", "COURSE"))}) {
        open(new QWidget);
        tk::detach(FolderCourseHelper::openCourseScreen(m_navigator->currentRoute()->content(), course, false, false));
        ASSERT_TRUE(ts::waitFor([&] { return routeNames().constLast() == u"FolderLevelCoursesDetailScreen"; }));
    }
    for (const ts::RecordedRequest& request : server.requests())
        EXPECT_NE(request.path, QStringLiteral("/api/get/get_user_dt"));
}

TEST_F(FolderCourseScreens, AnUnknownCourseIdShowsTheOfflinePanel)
{
    server.on("GET", "/api/get/coursenew_by_idv2", FakeReply::json(folderListReply(tk::Json::array())));
    open(new FolderCourseById(QStringLiteral("404")));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<Offline*>() != nullptr; }));
    EXPECT_TRUE(shows(QStringLiteral("Uh Oh!")));
}

TEST_F(FolderCourseScreens, TheCourseScreenShowsItsTabsAndRestoresTheApiRootOnLeaving)
{
    tk::Json course = entry("12", "Complete Batch", "-1", "COURSE");
    course["is_paid"] = "1";
    open(new FolderLevelCoursesDetailScreen(AllCourseData::fromJson(course)));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<FolderCourseDetailsBody*>() != nullptr; }));
    const auto* body = window()->findChild<FolderCourseDetailsBody*>();
    ASSERT_TRUE(body->pages());
    EXPECT_EQ(body->pages()->count(), 3);
    EXPECT_EQ(body->pages()->currentIndex(), 0);
    for (const char* tab : {"Live", "Content", "Tests"})
        EXPECT_TRUE(ts::showsText(window(), QString::fromLatin1(tab))) << tab;
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Complete Batch")));
    // The pages change only through the bar.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Tests")));
    EXPECT_EQ(body->pages()->currentIndex(), 2);

    FlavorConfig& config = FlavorConfig::instance();
    const QString ownRoot = *config.baseUrl;
    config.baseUrl = QStringLiteral("https://linked.example.com/");
    config.currentLinkedCourseId = QStringLiteral("5");
    back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    EXPECT_EQ(config.baseUrl, ownRoot);
    EXPECT_FALSE(config.currentLinkedCourseId.has_value());

    // One tab shows its page alone; a failed build the error text.
    tk::Json overviewOnly = entry("13", "Overview Only", "-1", "COURSE");
    overviewOnly["enable_tabs_control"] = "1";
    open(new FolderLevelCoursesDetailScreen(AllCourseData::fromJson(overviewOnly)));
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<FolderCourseDetailsBody*>() != nullptr; }));
    EXPECT_FALSE(window()->findChild<FolderCourseDetailsBody*>()->pages());
    server.on("GET", "/api/get/course_contents_by_live_status", FakeReply::json({{"message", "down"}}, 500));
    open(new FolderLevelCoursesDetailScreen(AllCourseData::fromJson(overviewOnly)));
    EXPECT_TRUE(shows(QStringLiteral("Uh Oh! Please retry ")));
}

} // namespace
