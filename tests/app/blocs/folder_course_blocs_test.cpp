// The folder catalogue's controllers on the loopback fake: every event's
// request and states, its failures, two catalogues alive at once, the combo
// course list and the course screen's tab set.

#include "app/blocs/folder_course_content/folder_course_content_bloc.h"
#include "app/blocs/folder_level_courses/folder_level_courses_bloc.h"
#include "app/blocs/sub_folder_courses/sub_folder_courses_bloc.h"
#include "app/config/default_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using ts::FakeReply;

// The name is derived from the id, so entryJson("1") carries "Entry 1" and the tests can tell from
// the names alone which rows reached a state. The parent is fixed at "-1", whatever level is asked
// for.
tk::Json entryJson(const char* id, const char* type = "COURSE")
{
    return {{"id", id}, {"course_name", std::string("Entry ") + id}, {"type", type}, {"parent_id", "-1"}};
}

// The status is a number here, not text. An empty array as data stands for a level that exists but
// holds nothing.
tk::Json listReply(tk::Json data)
{
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
}

// Gives the names in list order, or an empty list when the state is another alternative. Comparing
// the result with a non-empty list therefore checks the state's type, the order and the count at
// once.
QStringList namesIn(const FolderLevelCoursesState& state)
{
    QStringList names;
    if (const auto* loaded = std::get_if<FolderLevelCoursesLoaded>(&state))
        for (const AllCourseData& course : loaded->courses)
            names.append(course.courseName.get<QString>());
    return names;
}

// Matches part of the message, so a row can name the server's own text or just a fragment such as
// "empty list". The pointer is tested first because get_if gives null for a state that is not an
// error.
bool failedWith(const FolderLevelCoursesState& state, const char* containing)
{
    const auto* error = std::get_if<FolderLevelCoursesError>(&state);
    return error && error->message.contains(QLatin1StringView(containing));
}

class FolderCourseBlocsTest : public ApiTest {};

struct ListCase {
    const char* name;
    FolderLevelCoursesEvent event;
    // The endpoint asked and the query field it must carry.
    const char* path;
    // One field is compared per row, so two rows with the same event can check different fields,
    // as the first two rows do with parent_id and exam_id.
    const char* field;
    const char* value;
    FakeReply reply;
    std::function<bool(const FolderLevelCoursesState&)> outcome;
};

TEST_F(FolderCourseBlocsTest, EveryCatalogueLoadSendsItsFieldsAndEndsInItsOutcome)
{
    // A folder and a course in one level. The expected names hold both in the reply's order, so a
    // folder may be neither dropped nor moved.
    const tk::Json two = listReply(tk::Json::array({entryJson("1", "FOLDER"), entryJson("2")}));
    const auto twoEntries = [](const FolderLevelCoursesState& s) {
        return namesIn(s) == QStringList{QStringLiteral("Entry 1"), QStringLiteral("Entry 2")};
    };
    const auto noData = [](const FolderLevelCoursesState& s) {
        return std::holds_alternative<FolderLevelCoursesNoData>(s);
    };
    const CourseQueryFields level = {{QStringLiteral("parent_id"), QStringLiteral("5")},
                                     {QStringLiteral("exam_id"), QString()}};
    // An empty list does not mean the same for every load: a level and the free list end in the
    // no-data state, while a lookup by id ends in an error containing "empty list".
    const std::vector<ListCase> cases = {
        {"a folder level", LoadFolderCourses{level}, "/api/get/folder_courses", "parent_id", "5", FakeReply::json(two),
         twoEntries},
        {"an empty level", LoadFolderCourses{level}, "/api/get/folder_courses", "exam_id", "",
         FakeReply::json(listReply(tk::Json::array())), noData},
        {"a category",
         LoadFilterFolderCourses{
             {{QStringLiteral("start"), QStringLiteral("-1")}, {QStringLiteral("exam_id"), QStringLiteral("9")}}},
         "/api/get/courselistnewv2", "exam_id", "9", FakeReply::json(two), twoEntries},
        {"the free list", LoadFreeFolderCourses{{{QStringLiteral("parent_id"), QStringLiteral("-1")}}},
         "/api/get/freecourselistnew", "parent_id", "-1", FakeReply::json(listReply(tk::Json::array())), noData},
        {"a course by id", LoadFolderCourseById{QStringLiteral("77")}, "/api/get/coursenew_by_idv2", "id", "77",
         FakeReply::json(listReply(tk::Json::array({entryJson("77")}))),
         [](const FolderLevelCoursesState& s) {
             // The endpoint answers with a list even for a single id, while the state holds one
             // course taken from it.
             const auto* loaded = std::get_if<FolderCourseByIdLoaded>(&s);
             return loaded && loaded->course.id == "77";
         }},
        {"an unknown id", LoadFolderCourseById{QStringLiteral("404")}, "/api/get/coursenew_by_idv2", "id", "404",
         FakeReply::json(listReply(tk::Json::array())),
         [](const FolderLevelCoursesState& s) { return failedWith(s, "empty list"); }},
        {"a server failure", LoadFolderCourses{level}, "/api/get/folder_courses", "parent_id", "5",
         FakeReply::json({{"message", "Server is down"}}, 500),
         [](const FolderLevelCoursesState& s) { return failedWith(s, "Server is down"); }},
        {"a reply that does not parse", LoadFreeFolderCourses{{{QStringLiteral("parent_id"), QStringLiteral("-1")}}},
         "/api/get/freecourselistnew", "parent_id", "-1", FakeReply::jsonText("{\"status\": 200, \"data\": ["),
         [](const FolderLevelCoursesState& s) { return std::holds_alternative<FolderLevelCoursesError>(s); }},
    };
    for (const ListCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The server outlives the row. Without this, the request count below would include earlier
        // rows' requests, and front() would give the first row's query.
        server.clearRequests();
        server.on("GET", testCase.path, testCase.reply);
        FolderLevelCoursesBloc bloc{NetworkHelper()};
        const std::vector<FolderLevelCoursesState> states = ts::statesAfter(bloc, {testCase.event}, 2);
        // front() and back() on an empty vector are undefined, so this check has to be fatal. It
        // leaves the whole test, which means the rows after a failing one are not run.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), FolderLevelCoursesState(FolderLevelCoursesLoading{}));
        EXPECT_TRUE(testCase.outcome(states.back()));
        ASSERT_EQ(server.requestCount(), 1);
        // queryValue gives an optional, so a field that was not sent is unequal to any expected
        // value instead of passing as an empty one.
        EXPECT_EQ(server.requests().front().queryValue(QString::fromLatin1(testCase.field)),
                  QString::fromLatin1(testCase.value));
    }
}

// The level above a folder: the parent lookup names the level, which is then
// asked for by its parent id alone.
TEST_F(FolderCourseBlocsTest, TheLevelAboveAFolderIsListedThroughItsParent)
{
    // The event knows just the current folder. The parent id of the level has to come from the
    // first reply, so the two requests must run one after the other.
    const LoadFolderCoursesParent event{{{QStringLiteral("current_folder_id"), QStringLiteral("31")}}};
    // The lookup gives parent_id as the number 3 in the first row and as the text "3" in the
    // second and fourth; both must reach the level request as "3".
    const struct {
        const char* name;
        FakeReply parentReply;
        FakeReply levelReply;
        std::function<bool(const FolderLevelCoursesState&)> outcome;
    } cases[] = {
        {"a level",
         FakeReply::json({{"message", "ok"}, {"status", 200}, {"parent_id", 3}, {"data", tk::Json::array()}}),
         FakeReply::json(listReply(tk::Json::array({entryJson("31", "FOLDER")}))),
         [](const FolderLevelCoursesState& s) { return namesIn(s) == QStringList{QStringLiteral("Entry 31")}; }},
        {"an empty level", FakeReply::json({{"message", "ok"}, {"status", 200}, {"parent_id", "3"}}),
         FakeReply::json(listReply(tk::Json::array())),
         [](const FolderLevelCoursesState& s) { return std::holds_alternative<ParentFolderLevelCoursesNoData>(s); }},
        {"a failed lookup", FakeReply::json({{"message", "No such folder"}}, 404),
         FakeReply::json(listReply(tk::Json::array())),
         [](const FolderLevelCoursesState& s) { return failedWith(s, "No such folder"); }},
        {"a failed level", FakeReply::json({{"message", "ok"}, {"status", 200}, {"parent_id", "3"}}),
         FakeReply::json({{"message", "Server is down"}}, 500),
         [](const FolderLevelCoursesState& s) { return failedWith(s, "Server is down"); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", "/api/get/parent_folder_courses", testCase.parentReply);
        // Registered even where the lookup fails. A level request sent in that row would get a
        // valid empty list and end in no data, which the row's error outcome rejects.
        server.on("GET", "/api/get/folder_courses", testCase.levelReply);
        FolderLevelCoursesBloc bloc{NetworkHelper()};
        const std::vector<FolderLevelCoursesState> states = ts::statesAfter(bloc, {event}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(testCase.outcome(states.back()));
        const QList<ts::RecordedRequest> sent = server.requests();
        EXPECT_EQ(sent.front().queryValue(u"current_folder_id"), QStringLiteral("31"));
        // A failed lookup leaves no parent to ask for, so the level's fields are checked just when
        // a second request was recorded. The lookup is front() and the level is back().
        if (sent.size() == 2) {
            EXPECT_EQ(sent.back().queryValue(u"parent_id"), QStringLiteral("3"));
            // Absent, not merely empty: the plain folder load above sends exam_id along, and this
            // route must not.
            EXPECT_FALSE(sent.back().queryValue(u"exam_id").has_value());
        }
    }
}

// Each catalogue screen has its own controller: one list's answer never
// reaches the other.
TEST_F(FolderCourseBlocsTest, TwoCataloguesAliveAtOnceKeepTheirOwnLists)
{
    // The handler answers by parent: "1" gets Entry A after 150 ms, "2" gets Entry B at once. The
    // first list therefore arrives when the second controller already holds its own, and a state
    // shared between them would be overwritten at that moment.
    server.on("GET", "/api/get/folder_courses", [](const ts::RecordedRequest& request) {
        const QString parent = request.queryValue(u"parent_id").value_or(QString());
        return FakeReply::json(listReply(tk::Json::array({entryJson(parent == u"1" ? "A" : "B")})))
            .delayedBy(std::chrono::milliseconds(parent == u"1" ? 150 : 0));
    });
    FolderLevelCoursesBloc first{NetworkHelper()};
    FolderLevelCoursesBloc second{NetworkHelper()};
    first.add(LoadFolderCourses{{{QStringLiteral("parent_id"), QStringLiteral("1")}}});
    second.add(LoadFolderCourses{{{QStringLiteral("parent_id"), QStringLiteral("2")}}});
    // Waits for both states together. Reading earlier could find a state that is still loading,
    // for which namesIn gives an empty list.
    ASSERT_TRUE(ts::waitFor([&] {
        return std::holds_alternative<FolderLevelCoursesLoaded>(first.state()) &&
               std::holds_alternative<FolderLevelCoursesLoaded>(second.state());
    }));
    EXPECT_EQ(namesIn(first.state()), QStringList{QStringLiteral("Entry A")});
    EXPECT_EQ(namesIn(second.state()), QStringList{QStringLiteral("Entry B")});
}

TEST_F(FolderCourseBlocsTest, TheComboCourseListAsksForTheSignedInUsersCourses)
{
    // The event carries no user, so the id has to come from the session and signIn must run before
    // the load. Its second argument is what the userid check below expects.
    signIn(QStringLiteral("token"), QStringLiteral("u-7"));
    const LoadSubFolderCoursesEvent event{.itemType = QStringLiteral("10"), .courseId = QStringLiteral("55")};
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const SubFolderCoursesState&)> outcome;
    } cases[] = {
        {"courses", FakeReply::json(listReply(tk::Json::array({entryJson("56")}))),
         [](const SubFolderCoursesState& s) {
             const auto* loaded = std::get_if<SubFolderCoursesLoadedState>(&s);
             return loaded && loaded->courses.size() == 1;
         }},
        {"none", FakeReply::json(listReply(tk::Json::array())),
         [](const SubFolderCoursesState& s) { return std::holds_alternative<SubFolderCoursesNoDataState>(s); }},
        {"a failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const SubFolderCoursesState& s) {
             // Compares the entire state, so the message must be the server's text with nothing
             // added, which is stricter than the partial match in failedWith.
             return s == SubFolderCoursesState(SubFolderCoursesErrorState{QStringLiteral("Server is down")});
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", "/api/get/get_sub_folder_courses", testCase.reply);
        SubFolderCoursesBloc bloc{NetworkHelper()};
        const std::vector<SubFolderCoursesState> states = ts::statesAfter(bloc, {event}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), SubFolderCoursesState(SubFolderCoursesLoadingState{}));
        EXPECT_TRUE(testCase.outcome(states.back()));
        const ts::RecordedRequest sent = server.requests().front();
        EXPECT_EQ(sent.queryValue(u"item_type"), QStringLiteral("10"));
        EXPECT_EQ(sent.queryValue(u"userid"), QStringLiteral("u-7"));
        EXPECT_EQ(sent.queryValue(u"course_id"), QStringLiteral("55"));
    }
}

// The tab set's rules, one course per row, with the titles it shows.
struct TabCase {
    const char* name;
    // Edits the base course in place, so a row states only how it differs from tabCourseJson.
    std::function<void(tk::Json&)> course;
    // An empty optional means there is no configuration at all, a different case from one left at
    // its defaults.
    std::optional<ConfigurationModel> configuration;
    bool hideOverview;
    QStringList titles;
};

// Not bought, not a combo, without tab control or video-on-demand ids. Unedited, it gives
// Overview, Live and Content.
tk::Json tabCourseJson()
{
    return {{"id", "12"}, {"course_name", "Batch"}, {"is_paid", "0"}, {"type", "COURSE"}};
}

// Turns on tab control together with its nine flags, because under tab control a tab whose flag is
// missing is left out. Purchase is not touched: with is_paid still "0", tabs such as Tests and
// Feed stay hidden, so callers who want them set it themselves.
void everyTabOn(tk::Json& course)
{
    course["enable_tabs_control"] = "1";
    for (const char* flag :
         {"show_live_upcoming_tab", "show_content_tab", "show_test_tab", "show_demo_tab", "show_feed_tab",
          "show_telegram_tab", "show_all_doubts_tab", "show_my_doubts_tab", "is_groupchat_enabled"})
        course[flag] = "1";
}

class FolderCourseTabsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig& config = FlavorConfig::instance();
        config.courseTabOrdering = DefaultConfig::courseTabOrdering();
        // Each title differs from the others, so a list of titles identifies the tabs and their
        // order without looking at their kinds.
        config.folderCourseStyleConfig = FolderCourseStyleConfig{.contentTitle = QStringLiteral("Content"),
                                                                 .overviewTitle = QStringLiteral("Overview"),
                                                                 .liveTitle = QStringLiteral("Live"),
                                                                 .coursesTitle = QStringLiteral("Courses"),
                                                                 .demoTitle = QStringLiteral("Demo"),
                                                                 .testsTitle = QStringLiteral("Tests"),
                                                                 .feedTitle = QStringLiteral("Feed"),
                                                                 .telegramTitle = QStringLiteral("Telegram"),
                                                                 .allDoubtsTitle = QStringLiteral("All Doubts"),
                                                                 .myDoubtsTitle = QStringLiteral("My Doubts"),
                                                                 .groupsTitle = QStringLiteral("Groups")};
        config.vodTitle = QStringLiteral("VOD");
    }

    // Calls the static tab builder directly, with no controller, request or wait. The middle
    // argument stays empty, so the result depends on the course, the configuration and the flavor.
    static QList<FolderCourseTab> tabsOf(const tk::Json& course, const std::optional<ConfigurationModel>& configuration,
                                         bool hideOverview = false)
    {
        return FolderCourseContentBloc::courseTabs({AllCourseData::fromJson(course), hideOverview}, {}, configuration);
    }

    static QStringList titlesOf(const QList<FolderCourseTab>& tabs)
    {
        QStringList titles;
        for (const FolderCourseTab& tab : tabs)
            titles.append(tab.title);
        return titles;
    }
};

TEST_F(FolderCourseTabsTest, TheTabSetFollowsPurchaseTabControlComboAndTheConfiguration)
{
    ConfigurationModel configured;
    ConfigurationModel testsBeforePurchase;
    testsBeforePurchase.courseRemoteConfig.TEST_TAB_IN_NOT_PURCHASED_FOLDER_COURSE = QStringLiteral("1");
    ConfigurationModel titled;
    titled.folderCourseRemoteConfig.FC_FEED_TITLE = QStringLiteral("");
    titled.folderCourseRemoteConfig.FC_MY_DOUBTS_TITLE = QStringLiteral("Asked");
    titled.courseRemoteConfig.VOD_TITLE = QStringLiteral("Batch");
    const auto bought = [](tk::Json& c) { c["is_paid"] = "1"; };
    // Purchase changes the set both ways. With every flag on, Overview and Demo show before
    // buying, while Tests, Feed, Telegram, the doubts tabs and Groups appear after it. A combo
    // shows Courses in place of Content.
    const std::vector<TabCase> cases = {
        {"no tab control, not bought", [](tk::Json&) {}, configured, false, {"Overview", "Live", "Content"}},
        {"bought", bought, configured, false, {"Live", "Content", "Tests"}},
        {"bought, flag as a number",
         [](tk::Json& c) { c["is_paid"] = 1; },
         configured,
         false,
         {"Live", "Content", "Tests"}},
        {"from a combo's Courses tab", [](tk::Json&) {}, configured, true, {"Live", "Content"}},
        {"tests before purchase",
         [](tk::Json&) {},
         testsBeforePurchase,
         false,
         {"Overview", "Live", "Content", "Tests"}},
        {"a combo course",
         [](tk::Json& c) { c["is_combo"] = "1"; },
         configured,
         false,
         {"Overview", "Live", "Courses"}},
        {"tab control, all off, bought",
         [](tk::Json& c) {
             // Tab control without any flag hides the flagged tabs, and buying removes Overview
             // too. The set is then empty, which is a valid result and not a failure.
             c["enable_tabs_control"] = "1";
             c["is_paid"] = "1";
         },
         configured,
         false,
         {}},
        {"tab control, all off, not bought",
         [](tk::Json& c) { c["enable_tabs_control"] = "1"; },
         configured,
         false,
         {"Overview"}},
        {"every tab, not bought", everyTabOn, configured, false, {"Overview", "Demo", "Live", "Content"}},
        {"every tab, bought, with video-on-demand ids and a blank",
         [](tk::Json& c) {
             everyTabOn(c);
             c["is_paid"] = "1";
             // The ids are split at the commas and numbered by position, blanks included: "12" is
             // 1, " " is 2 and is skipped, "15" is 3. Hence the titles "Batch 1" and "Batch 3"
             // with no 2 between them.
             c["vod_courses"] = "12, ,15";
         },
         titled,
         false,
         {"Live", "Content", "Tests", "Feed", "Telegram", "All Doubts", "Asked", "Groups", "Batch 1", "Batch 3"}},
        // No configuration at all: the flavor's titles, never a failed set.
        {"every tab, bought, without a configuration",
         [](tk::Json& c) {
             everyTabOn(c);
             c["is_paid"] = "1";
             c["vod_courses"] = "31";
         },
         std::nullopt,
         false,
         {"Live", "Content", "Tests", "Feed", "Telegram", "All Doubts", "My Doubts", "Groups", "VOD 1"}},
        {"a blank video-on-demand list",
         [](tk::Json& c) {
             c["is_paid"] = "1";
             // A lone blank is one skipped piece, so the set equals that of an ordinary bought
             // course.
             c["vod_courses"] = " ";
         },
         configured,
         false,
         {"Live", "Content", "Tests"}},
    };
    for (const TabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Built anew for each row, because the row's function edits it; a shared object would
        // carry flags into later rows.
        tk::Json course = tabCourseJson();
        testCase.course(course);
        EXPECT_EQ(titlesOf(tabsOf(course, testCase.configuration, testCase.hideOverview)), testCase.titles);
    }
}

TEST_F(FolderCourseTabsTest, ReviewModeHidesTheCoursesTabOfACombo)
{
    // Has to be set before the tabs are built, as tabsOf passes no such argument. In the table
    // above, the same combo course also gets Courses.
    FlavorConfig::instance().guestMode = true;
    tk::Json course = tabCourseJson();
    course["is_combo"] = "1";
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the comma.
    EXPECT_EQ(titlesOf(tabsOf(course, ConfigurationModel())), (QStringList{"Overview", "Live"}));
}

TEST_F(FolderCourseTabsTest, EachTabPageGetsItsArguments)
{
    tk::Json course = tabCourseJson();
    everyTabOn(course);
    course["is_paid"] = "1";
    course["vod_courses"] = "12, 15";
    ConfigurationModel titled;
    titled.folderCourseRemoteConfig.FC_MY_DOUBTS_TITLE = QStringLiteral("Asked");
    // The Telegram page's item type follows folder_wise_course: "1" gives "10" and "0" gives "1".
    // The other arguments checked stay the same in both rounds.
    for (const auto& [folderWise, itemType] : {std::pair{"1", "10"}, std::pair{"0", "1"}}) {
        course["folder_wise_course"] = folderWise;
        const QList<FolderCourseTab> tabs = tabsOf(course, titled);
        // Finds a page by kind, not by position. The result of find_if is dereferenced directly,
        // so ask only for kinds this course shows; that is why it is bought and has every flag on.
        const auto page = [&tabs](FolderCourseTabKind kind) {
            return std::find_if(tabs.begin(), tabs.end(), [kind](const FolderCourseTab& t) { return t.kind == kind; })
                ->page;
        };
        EXPECT_EQ(page(FolderCourseTabKind::telegram).arguments, (QVariantList{"12", itemType}));
        EXPECT_EQ(page(FolderCourseTabKind::myDoubts).arguments.mid(0, 3), (QVariantList{"Asked", true, "12"}));
        // value(2) gives an invalid QVariant when the list is too short, so a missing argument
        // fails the comparison instead of reading out of range.
        EXPECT_EQ(page(FolderCourseTabKind::content).arguments.value(2), QVariant(QStringLiteral("content-12")));
    }
    // The second video-on-demand tab browses the id as written.
    const FolderCourseTab last = tabsOf(course, titled).back();
    EXPECT_EQ(last.title, QStringLiteral("VOD 2"));
    // Splitting at the comma keeps the space after it, so "12, 15" yields " 15" and the key made
    // from it is "vod- 15". mid(1) leaves the first argument out of the comparison.
    EXPECT_EQ(last.page.arguments.mid(1), (QVariantList{" 15", "vod- 15"}));
}

TEST_F(FolderCourseTabsTest, TheTabSetWaitsForTheLiveClassesAndFailsWithThem)
{
    // Both lists are empty and msg is null, yet the load must succeed, and Live stays in the tab
    // set with no classes to show.
    const tk::Json live = {{"status", 200},
                           {"msg", nullptr},
                           {"message", "ok"},
                           {"total", 0},
                           {"data", {{"live", tk::Json::array()}, {"upcoming", tk::Json::array()}}}};
    const LoadFolderCourseContentEvent event{AllCourseData::fromJson(tabCourseJson()), false};
    server.on("GET", "/api/get/course_contents_by_live_status", FakeReply::json(live));
    FolderCourseContentBloc bloc{NetworkHelper()};
    std::vector<FolderCourseContentState> states = ts::statesAfter(bloc, {event}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.front(), FolderCourseContentState(FolderLevelCourseContentLoading{}));
    // Points into states, so it must not be used once states is assigned again in the loop below.
    const auto* loaded = std::get_if<FolderLevelCourseContentLoaded>(&states.back());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(titlesOf(*loaded->tabs), (QStringList{"Overview", "Live", "Content"}));
    const ts::RecordedRequest sent = server.requests().front();
    EXPECT_EQ(sent.queryValue(u"course_id"), QStringLiteral("12"));
    EXPECT_EQ(sent.queryValue(u"start"), QStringLiteral("-1"));
    EXPECT_EQ(sent.queryValue(u"live_status"), QStringLiteral("1,2"));

    // A refused request, then a reply with status 200 whose data is text instead of an object.
    // Both must end in the error state; neither may fall back to a tab set without live classes.
    for (const FakeReply& failing : {FakeReply::json({{"message", "Server is down"}}, 500),
                                     FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", "none"}})}) {
        server.on("GET", "/api/get/course_contents_by_live_status", failing);
        FolderCourseContentBloc failed{NetworkHelper()};
        states = ts::statesAfter(failed, {event}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(std::holds_alternative<FolderLevelCourseContentError>(states.back()));
    }
}

} // namespace
