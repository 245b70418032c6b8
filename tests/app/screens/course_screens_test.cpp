// The course catalogue's screens on the offscreen platform, against the
// loopback fake standing for the API.

#include "app/config/api_root_switch.h"
#include "app/main/route_observer.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/all_courses.h"
#include "app/screens/courses/categorized_all_courses.h"
#include "app/screens/courses/category_courses.h"
#include "app/screens/courses/course_details.h"
#include "app/screens/courses/course_screens.h"
#include "app/screens/courses/course_topics.h"
#include "app/screens/courses/course_validity_text_widget.h"
#include "app/screens/courses/linked_courses_screen.h"
#include "app/screens/courses/my_courses.h"
#include "app/screens/courses/tobrinet_course_helper.h"
#include "app/storage/local_repo.h"
#include "app/ui/lazy_list.h"
#include "app/ui/no_data.h"
#include "tests/app/api/firebase_details_reply.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/navigation/route_observer.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace {

using ts::FakeReply;

// Wraps the courses in the envelope of a course list answer. The data starts as an explicit array,
// so an empty list is sent as [] and not as null.
tk::Json courseListReply(const QList<AllCourseData>& courses)
{
    tk::Json data = tk::Json::array();
    for (const AllCourseData& course : courses)
        data.push_back(course.toJson());
    return {{"message", "Courses"}, {"status", 200}, {"data", data}};
}

// Makes a course that is not bought and has a real discount, 400 against 500; tests change single
// fields from there. The id doubles as the slug. The category is a Json rather than a text so that
// a test can pass null for a course without one.
AllCourseData catalogueCourse(const char* id, const char* name, tk::Json examCategory = "SSC")
{
    AllCourseData course;
    course.id = id;
    course.courseName = name;
    course.examCategory = std::move(examCategory);
    course.isPaid = "0";
    course.price = "400";
    course.mrp = "500";
    course.courseSlug = id;
    return course;
}

// Starts each test with the course screens registered and no linked course. Tests either use open,
// which hooks up the route observer, or call start themselves when they need no news of returning
// to a page.
class CourseScreens : public fixture::AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addCourseScreens(ScreenFactories::shared());
        FlavorConfig& config = FlavorConfig::instance();
        // The configuration is one shared object that outlives a test, so a linked course left by
        // an earlier test would otherwise carry over into the next.
        config.currentLinkedCourseId.reset();
        config.temporaryFirebaseUrl.reset();
    }

    // The root on an empty page with `page` pushed over it; the window tall
    // enough for the lists to make every card.
    void open(QWidget* page)
    {
        start(new QWidget);
        // As the root has it, so pages hear when they are on top again.
        m_navigator->addObserver(&routeObserver());
        window()->resize(400, 8000);
        (void)m_navigator->push(tk::pageRoute(page));
    }

    // The address the configuration should hold when no linked course is open; the linked course
    // test compares against it.
    [[nodiscard]] QString ownRoot() const { return server.url(QStringLiteral("api/")).toString(); }

    // The names on the course cards now shown, in order.
    [[nodiscard]] QStringList cardNames() const
    {
        // Cards on a page covered by another still exist as children of the window, so those that
        // are not visible are left out. The name is taken from the first label found in the card,
        // which holds only while the card makes its name label before its others.
        QStringList names;
        for (AllCourseCard* card : window()->findChildren<AllCourseCard*>()) {
            if (card->isVisibleTo(window()))
                names.append(card->findChildren<QLabel*>().at(0)->text());
        }
        return names;
    }
};

// Follows the list through its two stages, cached and then fetched, and checks that the fetched
// one takes the place of the cached one both on screen and in storage.
TEST_F(CourseScreens, MyCoursesShowTheStoredListThenTheServersAndStoreIt)
{
    tk::Json stored = samples::myCourseJson();
    stored["course_name"] = "Stored course";
    (void)LocalRepo().setMyCourses({MyCourseData::fromJson(stored)});
    tk::Json fresh = tk::Json::array();
    for (const char* name : {"Fresh one", "Fresh two"}) {
        tk::Json course = samples::myCourseJson();
        course["course_name"] = name;
        // Each course gets its own slug, "Fresh one" becoming "Fresh-one", because the slugs are
        // what the stored topics are checked against below.
        course["course_slug"] = QString::fromLatin1(name).replace(u' ', u'-');
        fresh.push_back(course);
    }
    // The delay holds the answer back long enough for the stored list to be seen alone. With an
    // immediate answer the check that "Fresh one" is not yet shown would depend on timing.
    server.on("GET", "/api/get/mycoursev2",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", fresh}})
                  .delayedBy(std::chrono::milliseconds(400)));
    open(new MyCourses);
    ASSERT_TRUE(shows(QStringLiteral("Stored course")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Fresh one")));
    ASSERT_TRUE(shows(QStringLiteral("Fresh two")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Fresh one")));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("Stored course")));
    // Two entries and not three: the answer replaces the stored list instead of being added to it.
    const QList<MyCourseData> cached = LocalRepo().getMyCourses();
    ASSERT_EQ(cached.size(), 2);
    EXPECT_EQ(cached[1].courseName, "Fresh two");
    // The slugs are waited for rather than read at once, as they may be written after the list is
    // already on screen.
    ASSERT_TRUE(ts::waitFor([] { return LocalRepo().getSlugs(QStringLiteral("MY_COURSES_SLUGS_LIST")).has_value(); }));
    const QStringList topics = *LocalRepo().getSlugs(QStringLiteral("MY_COURSES_SLUGS_LIST"));
    ASSERT_EQ(topics.size(), 2);
    // Only the end is compared; whatever stands before the slug in a topic is left open by this
    // test.
    EXPECT_TRUE(topics[0].endsWith(QStringLiteral("-Fresh-one")));
}

TEST_F(CourseScreens, MyCoursesWithNothingBoughtShowTheEmptyPanelOrTheError)
{
    server.on("GET", "/api/get/mycoursev2",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
    open(new MyCourses);
    // Waits for the panel by its type, so the test does not hang on its wording.
    ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<NoData*>() != nullptr; }));
    // One request for the empty cache and the screen's own: never a loop.
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_LE(server.requestCount(), 2);
}

// One row of the tab test. `course` edits the raw record before it is parsed, so the flags pass
// through the same reading as a server's answer, and `titles` is the whole expected list in order.
struct ClassicTabCase {
    const char* name;
    std::function<void(tk::Json&)> course;
    std::optional<ConfigurationModel> configuration;
    QStringList titles;
};

// Checks the tab list without building any screen: courseTabs is asked directly with a parsed
// course and an optional configuration.
TEST_F(CourseScreens, TheClassicTabListFollowsTheCourseFlagsAndTheConfiguration)
{
    // This is the stem of the sub-course titles, which become "VOD 1", "VOD 3" and so on.
    FlavorConfig::instance().vodTitle = QStringLiteral("VOD");
    ConfigurationModel doubtBuddy;
    doubtBuddy.paidCourseRemoteConfig.PC_DOUBT_BUDDY = QStringLiteral("1");
    // Starts as a copy, so the doubt buddy stays switched on and the last row differs from the one
    // before it by that extra tab and by its titles. Of the titles, "Ask" and "Rooms" are taken
    // over while the feed keeps its default "Feed".
    ConfigurationModel titled = doubtBuddy;
    titled.paidCourseRemoteConfig.PC_DOUBT_BUDDY_TITLE = QStringLiteral("Ask");
    titled.folderCourseRemoteConfig.FC_FEED_TITLE = QStringLiteral("");
    titled.folderCourseRemoteConfig.FC_GROUPS_TITLE = QStringLiteral("Rooms");
    // Turns on tab control and the eight flags under it, which give the eight tabs expected when
    // there is no configuration.
    const auto allTabs = [](tk::Json& course) {
        course["enable_tabs_control"] = "1";
        for (const char* flag :
             {"show_content_tab", "show_live_upcoming_tab", "show_test_tab", "show_feed_tab", "show_telegram_tab",
              "show_all_doubts_tab", "show_my_doubts_tab", "is_groupchat_enabled"})
            course[flag] = "1";
    };
    // The sample course counts as bought unless a row sets is_paid, and both "0" and the number 0
    // mean not bought. Doubt buddy and sub-course tabs need a purchase. In "31, ,33" the blank
    // entry gets no tab but still uses up its number, hence "VOD 1" followed by "VOD 3". With tab
    // control on and no flags set, the list is empty; without tab control the three basic tabs
    // appear.
    const std::vector<ClassicTabCase> cases = {
        {"no tab control, not bought",
         [](tk::Json& c) { c["is_paid"] = "0"; },
         doubtBuddy,
         {"Recorded", "Live", "Tests"}},
        {"bought, doubt buddy without a title, two sub-courses of three entries",
         [](tk::Json& c) { c["vod_courses"] = "31, ,33"; },
         doubtBuddy,
         {"Recorded", "Live", "Tests", "DoravUvezo", "VOD 1", "VOD 3"}},
        {"not bought: no sub-course tabs",
         [](tk::Json& c) {
             c["is_paid"] = 0;
             c["vod_courses"] = "31, ,33";
         },
         doubtBuddy,
         {"Recorded", "Live", "Tests"}},
        {"tab control with every flag off", [](tk::Json& c) { c["enable_tabs_control"] = "1"; }, std::nullopt, {}},
        {"every tab, default titles without a configuration",
         allTabs,
         std::nullopt,
         {"Recorded", "Live", "Tests", "Feed", "Telegram", "All Doubts", "My Doubts", "Groups"}},
        {"every tab, titles of the configuration",
         allTabs,
         titled,
         {"Recorded", "Live", "Tests", "Ask", "Feed", "Telegram", "All Doubts", "My Doubts", "Rooms"}},
    };
    for (const ClassicTabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each row edits a fresh sample, so no row sees the changes of another. The sub-courses
        // are cleared first, so that only rows that name some get tabs for them.
        tk::Json json = samples::courseJson();
        json["vod_courses"] = "";
        testCase.course(json);
        QStringList titles;
        for (const ClassicCourseTab& tab :
             TobrinetCourseHelper::courseTabs(AllCourseData::fromJson(json), testCase.configuration))
            titles.append(tab.title);
        // Lists are compared whole, so a tab that is extra, missing or out of order fails the row.
        EXPECT_EQ(titles, testCase.titles);
    }

    // The Telegram tab's item type follows the folder flag; a sub-course tab
    // shows the subjects of the entry as written.
    tk::Json json = samples::courseJson();
    allTabs(json);
    json["vod_courses"] = "31, 33";
    // A folder course gives item type "10" and any other course "1", here with "1" and "0" as the
    // flag.
    for (const auto& [folder, itemType] : {std::pair{"1", "10"}, std::pair{"0", "1"}}) {
        json["folder_wise_course"] = folder;
        const std::vector<ClassicCourseTab> tabs = TobrinetCourseHelper::courseTabs(AllCourseData::fromJson(json), {});
        const auto telegram = std::ranges::find(tabs, QStringLiteral("Telegram"), &ClassicCourseTab::title);
        // Stops here if the tab is missing, since the iterator is read on the next line.
        ASSERT_NE(telegram, tabs.end());
        EXPECT_EQ(telegram->page.arguments.at(1).toString(), QString::fromLatin1(itemType));
        // Sub-course tabs come after the others, so the last tab belongs to the last entry.
        // Splitting "31, 33" at the comma leaves " 33", and the blank is kept in the argument.
        EXPECT_EQ(tabs.back().page.id, ScreenId::CourseSubjects);
        EXPECT_EQ(tabs.back().page.arguments.at(0).toString(), QStringLiteral(" 33"));
    }
}

// One row of the price test. `price` is both the input and, after a rupee sign, the text expected
// on the page, even for 0 or a negative number.
struct PriceCase {
    const char* name;
    const char* price;
    const char* mrp;
    // The struck list price, none when not shown.
    std::optional<QString> listPrice;
    // Whether "Buy Now" is offered, which is checked apart from the list price.
    bool buyButton;
};

// Opens the details once for each pair of prices. The struck price appears only in the row with
// two whole numbers above 0 where the mrp is the higher; equal, zero, blank and decimal values all
// leave it out.
TEST_F(CourseScreens, DetailsShowTheStruckListPriceOnlyForARealDiscount)
{
    const std::vector<PriceCase> cases = {
        {"a discount", "400", "500", QStringLiteral("₹500"), true},
        {"the same price", "500", "500", std::nullopt, true},
        {"a price of 0", "0", "500", std::nullopt, true},
        {"an mrp of 0", "400", "0", std::nullopt, true},
        {"a blank mrp", "400", " ", std::nullopt, true},
        {"a price with decimals", "399.5", "500", std::nullopt, true},
        {"a price that hides the buy button", "-3", "500", std::nullopt, false},
    };
    // One root serves all the rows; each pushes its page and pops it again.
    start(new QWidget);
    for (const PriceCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        AllCourseData course = catalogueCourse("12", "SSC CGL");
        course.price = testCase.price;
        course.mrp = testCase.mrp;
        course.courseFeature2 = "Mock tests";
        auto* page = new CourseDetails(course);
        (void)m_navigator->push(tk::pageRoute(page));
        // The price label is expected in every row, so it is the sign that the page has been
        // built. The list price cannot be waited for, as most rows expect it to be missing.
        ASSERT_TRUE(ts::waitFor([page] { return page->findChild<QLabel*>(QStringLiteral("price")) != nullptr; }));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("price"))->text(), QStringLiteral("₹") + testCase.price);
        const auto* listPrice = page->findChild<QLabel*>(QStringLiteral("listPrice"));
        // A missing label becomes an empty optional, so one comparison covers both a wrong text
        // and a label that should or should not be there.
        EXPECT_EQ(listPrice ? std::optional(listPrice->text()) : std::nullopt, testCase.listPrice);
        if (listPrice)
            EXPECT_TRUE(listPrice->font().strikeOut());
        EXPECT_EQ(bool(ts::showsText(page, QStringLiteral("Buy Now"))), testCase.buyButton);
        // Absent features are empty lines, never "null".
        EXPECT_TRUE(ts::showsText(page, QStringLiteral("Mock tests")));
        EXPECT_FALSE(ts::showsText(page, QStringLiteral("null")));
        // The row ends only when the root is the sole route left, so that the next page does not
        // open over this one. The page pointer must not be used after this.
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    }
}

// Opens the details from an id alone, so that the name can only come from the server, and then
// checks that leaving the page ends the linked state.
TEST_F(CourseScreens, DetailsByIdAskTheServerAndLeavingHandsTheApiBack)
{
    server.on("GET", "/api/get/course_by_id",
              FakeReply::text(tk::dumpJson({{"message", "ok"},
                                            {"msg", ""},
                                            {"status", 200},
                                            {"data", {catalogueCourse("12", "Fetched course").toJson()}}})));
    start(new QWidget);
    FlavorConfig& config = FlavorConfig::instance();
    // The linked state is set by hand here. The root still points at the fake's own api path, so
    // the request reaches the reply registered above even though a linked course is marked as
    // open.
    config.baseUrl = server.url(QStringLiteral("api/")).toString();
    config.currentLinkedCourseId = QStringLiteral("5");
    (void)m_navigator->push(tk::pageRoute(new CourseDetails(QStringLiteral("12"))));
    ASSERT_TRUE(shows(QStringLiteral("Fetched course")));
    // Asked of the linked institute, with its fields.
    EXPECT_EQ(server.requests().back().query.front(), (ts::QueryItems::value_type{"id", "12"}));
    m_navigator->back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    // Nothing in the test clears the id, so the page must have done so as it was left.
    EXPECT_FALSE(config.currentLinkedCourseId);
}

// Checks both sides of each state of the card: the texts it must show and those it must not.
TEST_F(CourseScreens, ACourseCardShowsPriceFeaturesAndFootByPurchaseAndPrice)
{
    struct CardCase {
        const char* name;
        // A Json, so that the same state can be given once as a number and once as a text.
        tk::Json isPaid;
        const char* price;
        QStringList shown;
        QStringList hidden;
    };
    // Without a purchase the card shows price, features and the buying buttons. The price -10
    // stands for a free course: the features stay, "Buy for Free" appears, and neither the amount
    // nor the demo is shown. Once bought, "View Course" takes the place of price, features and
    // buying.
    const std::vector<CardCase> cases = {
        {"not bought, as a number",
         0,
         "400",
         {"₹400", "First feature", "View Details", "View Demo", "Buy Now"},
         {"View Course"}},
        {"not bought, as a text", "0", "400", {"₹400", "First feature", "View Demo"}, {"View Course"}},
        {"free", "0", "-10", {"First feature", "Buy for Free"}, {"₹-10", "View Demo"}},
        {"bought", "1", "400", {"View Course"}, {"₹400", "First feature", "Buy Now"}},
    };
    start(new QWidget);
    for (const CardCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        AllCourseData course = catalogueCourse("12", "SSC CGL");
        course.isPaid = testCase.isPaid;
        course.price = testCase.price;
        course.courseFeature1 = "First feature";
        // The card is pushed as a page of its own, so the texts looked up belong to this card and
        // to no list around it.
        auto* card = new AllCourseCard(course);
        (void)m_navigator->push(tk::pageRoute(card));
        // Waits until the card is really on screen; otherwise the checks for hidden texts could
        // pass merely because nothing was visible yet.
        ASSERT_TRUE(ts::waitFor([card] { return card->isVisible(); }));
        for (const QString& text : testCase.shown)
            EXPECT_TRUE(ts::showsText(card, text));
        for (const QString& text : testCase.hidden)
            EXPECT_FALSE(ts::showsText(card, text));
        m_navigator->pop();
        ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    }
}

// Sets the two ways of matching a category side by side on the same seven courses, one of which
// has no category at all.
TEST_F(CourseScreens, TheCategoryFilterMatchesNamesExactlyAndTheTabByContainment)
{
    const QList<AllCourseData> courses = {
        catalogueCourse("1", "Exact", "SSC"),
        catalogueCourse("2", "Other case", "ssc"),
        catalogueCourse("3", "Listed", "Banking,SSC"),
        catalogueCourse("4", "Listed other case", "Banking,ssc"),
        catalogueCourse("5", "Leading blank", "Banking, SSC"),
        catalogueCourse("6", "Longer", "SSC CGL"),
        catalogueCourse("7", "Absent", nullptr),
    };
    QStringList filtered;
    // The filter takes a category that equals the name in any case, so "ssc" passes, or a list
    // with an entry written exactly so. "Banking,ssc" fails on case, "Banking, SSC" on the blank
    // before the entry, and "SSC CGL" because it is longer.
    for (const AllCourseData& course : CategorizedAllCourses::filter(courses, QStringLiteral("SSC")))
        filtered.append(course.courseName.get<QString>());
    EXPECT_EQ(filtered, (QStringList{"Exact", "Other case", "Listed"}));
    // The split neither trims nor drops anything, which is why an entry after a comma and a blank
    // does not match above.
    EXPECT_EQ(CategorizedAllCourses::separateString(QStringLiteral("a, b,,c")), (QStringList{"a", " b", "", "c"}));

    (void)LocalRepo().setAllCourses(courses);
    // No course list reply is registered in this test, so the tab is filled from the catalogue
    // stored just before.
    open(new CategoryCourses(QStringLiteral("SSC")));
    ASSERT_TRUE(ts::waitFor([this] { return !cardNames().isEmpty(); }));
    // "Exact", "Listed", "Leading blank" and "Longer", the first made first.
    EXPECT_EQ(window()->findChild<LazyList*>()->itemCount(), 4);
    EXPECT_EQ(cardNames().front(), QStringLiteral("Exact"));
}

// Asks for a narrowed list first and the whole list afterwards. The second half shows that a full
// answer does get stored, so the unchanged store in the first half is no accident.
TEST_F(CourseScreens, ANarrowedAnswerNeverReplacesTheStoredCatalogue)
{
    const QList<AllCourseData> whole = {catalogueCourse("1", "Whole one"), catalogueCourse("2", "Whole two")};
    const QList<AllCourseData> narrowed = {catalogueCourse("3", "Narrowed")};
    (void)LocalRepo().setAllCourses(whole);
    // The query decides the answer: a request without one gets the whole catalogue and a request
    // with one the narrowed list.
    server.on("GET", "/api/get/courselist", [&](const ts::RecordedRequest& request) {
        return FakeReply::json(courseListReply(request.query.isEmpty() ? whole : narrowed));
    });
    // Reads the storage anew at each call, so it can be compared before and after the second
    // request.
    const auto storedIds = [] {
        QStringList ids;
        for (const AllCourseData& course : LocalRepo().getAllCourses())
            ids.append(course.id.get<QString>());
        return ids;
    };
    open(new CategorizedAllCourses(QStringLiteral("SSC"), QStringLiteral("Tier 1"), true));
    // Compares the entire list of names, so it waits until any cards from the stored catalogue are
    // gone as well.
    ASSERT_TRUE(ts::waitFor([this] { return cardNames() == QStringList{"Narrowed"}; }));
    EXPECT_EQ(server.requests().back().query, (ts::QueryItems{{"exam_name", "Tier 1"}}));
    EXPECT_EQ(storedIds(), (QStringList{"1", "2"}));

    (void)LocalRepo().setAllCourses({});
    (void)m_navigator->push(tk::pageRoute(new AllCourses));
    // The store was emptied before this page was pushed, so "Whole two" can only have come from
    // the server.
    ASSERT_TRUE(ts::waitFor([this] { return cardNames().contains(QStringLiteral("Whole two")); }));
    EXPECT_EQ(storedIds(), (QStringList{"1", "2"}));
}

// Taps topics with no, one and two concepts and looks at what opens. Up to one concept leads
// straight to the recorded classes; two lead to a page to choose from.
TEST_F(CourseScreens, ATopicOpensItsClassesOrItsConceptsByTheirCount)
{
    const auto topic = [](const char* id, const char* name) {
        return tk::Json{{"topicid", id}, {"topic_name", name}, {"topic_logo", ""}, {"sortingparam", 1}};
    };
    // The name is made from the id, so "Concept 32" on screen points to the second concept of
    // topic 3.
    const auto conceptJson = [](const char* id) {
        return tk::Json{{"conceptid", id}, {"concept_name", std::string("Concept ") + id}, {"concept_logo", ""}};
    };
    const auto reply = [](tk::Json data) {
        return FakeReply::json({{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", ""}});
    };
    server.on("GET", "/api/get/alltopicfrmlivecourseclass",
              reply(tk::Json::array({topic("1", "No concept"), topic("2", "One concept"), topic("3", "Two concepts"),
                                     topic("4", "Broken")})));
    // Answers by the topic asked for: none for "1", one for "2", two for "3". Any other id, or a
    // request without one, falls through to the last reply.
    server.on("GET", "/api/get/allconceptfrmlivecourseclass", [&](const ts::RecordedRequest& request) {
        const auto topicId =
            std::ranges::find(request.query, QStringLiteral("topicid"), &ts::QueryItems::value_type::first);
        // A request without the field gives an empty id instead of reading past the end of the
        // query.
        const QString id = topicId == request.query.end() ? QString() : topicId->second;
        if (id == u"1")
            return reply(tk::Json::array());
        if (id == u"2")
            return reply(tk::Json::array({conceptJson("21")}));
        if (id == u"3")
            return reply(tk::Json::array({conceptJson("31"), conceptJson("32")}));
        // The entry has an id but no name, which makes it a record that cannot be read as a
        // concept.
        return reply(tk::Json::array({{{"conceptid", 4}}}));
    });
    start(new CourseTopics(QStringLiteral("12"), QStringLiteral("3"), true, catalogueCourse("12", "SSC CGL")));
    ASSERT_TRUE(shows(QStringLiteral("Two concepts")));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Select Topic")));

    // The texts to tap and what shows that the right page opened: either a route name or a text on
    // the page.
    struct {
        const char* topic;
        const char* opens;
    } const taps[] = {
        {"No concept", "CourseRecorded"}, {"One concept", "CourseRecorded"}, {"Two concepts", "Concept 32"}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.topic);
        ASSERT_TRUE(ts::clickText(window(), QString::fromLatin1(tap.topic)));
        // The recorded list is known by its page's name, the concepts by one.
        ASSERT_TRUE(ts::waitFor([&] {
            return routeNames().contains(QString::fromLatin1(tap.opens)) ||
                   ts::showsText(window(), QString::fromLatin1(tap.opens));
        }));
        // Exactly one page above the root, so a tap must not open both the concepts and the
        // classes.
        EXPECT_EQ(m_navigator->routes().size(), 2U);
        m_navigator->pop();
        // The topics have to be back on screen before the next tap can find its text.
        ASSERT_TRUE(shows(QStringLiteral("Select Topic")));
    }
    // A concept list that breaks its record's rules opens nothing.
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Broken")));
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    // A page that should not open cannot be waited for, so the route count is checked after a
    // fixed pause instead.
    EXPECT_EQ(m_navigator->routes().size(), 1U);
}

// Goes through the whole life of a linked course: the tap switches the configuration to the
// partner's root, and both ways out, back to the list and out of the list, bring the own root
// back.
TEST_F(CourseScreens, ALinkedCourseSwitchesTheRootAndLeavingRestoresIt)
{
    // The same fake plays both institutes, told apart only by the first part of the path,
    // "linked/" or "api/".
    const QString linkedRoot = server.url(QStringLiteral("linked/")).toString();
    // The list's record adds the "/" itself.
    const QString listedRoot = server.url(QStringLiteral("linked")).toString();
    tk::Json course = catalogueCourse("7001", "Partner course").toJson();
    course["is_paid"] = "1";
    course["linked_course_id"] = "41";
    // The record expects the address in enciphered form, so the plain one is put through the
    // samples' helper first.
    course["api_url"] = samples::enciphered(listedRoot);
    server.on("GET", "/api/get/linked_course_list",
              FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", tk::Json::array({course})}}));
    server.on("GET", "/api/get/get_client_firebase_details",
              firebaseDetailsReply(QStringLiteral("https://linked-db.example/")));
    // Registered only under the linked path, so a subjects request that still went to the own root
    // would not find this reply.
    server.on("GET", "/linked/get/allsubjectfrmlivecourseclass",
              FakeReply::json({{"status", 200}, {"msg", ""}, {"data", tk::Json::array()}, {"message", ""}}));
    FlavorConfig& config = FlavorConfig::instance();
    // Opened through open and not start, because the page restores the root when it hears that it
    // is on top again, and that needs the observer.
    open(new LinkedCoursesScreen);
    ASSERT_TRUE(shows(QStringLiteral("Partner course")));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("View Course")));
    // Checked right after the tap without a wait: the switch has to be complete by then, before
    // the opened page sends its first requests.
    EXPECT_EQ(config.baseUrl, linkedRoot);
    EXPECT_EQ(config.currentLinkedCourseId, QStringLiteral("41"));
    ASSERT_TRUE(ts::waitFor([this] {
        // The bar may not exist yet on the first tries, so the pointer is tested before the count,
        // and the count before the titles.
        const auto* tabs = window()->findChild<QTabBar*>();
        return tabs && tabs->count() == 2 && tabs->tabText(0) == u"Recorded" && tabs->tabText(1) == u"Live";
    }));
    // The subjects went to the linked institute.
    ASSERT_TRUE(ts::waitFor([this] {
        const QList<ts::RecordedRequest> requests = server.requests();
        return std::ranges::any_of(requests, [](const auto& r) { return r.path.startsWith(u"/linked/"); });
    }));

    // The list page on top again: the own root.
    m_navigator->pop();
    // Waits, as the news of being on top again may come after the pop itself.
    ASSERT_TRUE(ts::waitFor([&] { return config.baseUrl == ownRoot(); }));
    EXPECT_FALSE(config.currentLinkedCourseId);

    // Leaving the list page restores it too.
    config.baseUrl = linkedRoot;
    config.currentLinkedCourseId = QStringLiteral("41");
    m_navigator->back();
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->routes().size() == 1; }));
    EXPECT_EQ(config.baseUrl, ownRoot());
}

// Needs no window or server, because validityText is called on the class itself with plain texts.
TEST(CourseValidityText, EachExpiryModeAndTheDates)
{
    // Mode "0" with 24 reads as till the exam, while 6 gives the number and its unit. Mode "1"
    // ignores the number. Mode "2" uses only the dates, turning 2026-04-01 into 01 Apr 2026, and
    // leaves a blank where a date is empty or cannot be read, as with "April". Mode "3" gives the
    // number again, but with no blank before the dash.
    const struct {
        const char* mode;
        const char* validity;
        const char* start;
        const char* end;
        const char* text;
    } cases[] = {
        {"0", "24", "", "", "Validity - Validity till exam"},
        {"0", "6", "", "", "Validity - 6 Months"},
        {"1", "6", "", "", "Validity - Lifetime"},
        {"2", "6", "2026-04-01", "2027-03-31", "Starts on 01 Apr 2026 | Ends on 31 Mar 2027"},
        {"2", "6", "April", "", "Starts on  | Ends on "},
        {"3", "6", "", "", "Validity- 6 Months"},
    };
    for (const auto& c : cases) {
        // The expected text serves as the name of the row, since the rows carry no other.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CourseValidityTextWidget::validityText(QString::fromLatin1(c.mode), QString::fromLatin1(c.validity),
                                                         QStringLiteral("Months"), QString::fromLatin1(c.start),
                                                         QString::fromLatin1(c.end)),
                  QString::fromLatin1(c.text));
    }
}

} // namespace
