// The home area's list controllers, the category controller, the search
// controller and one client's dashboard controller on the loopback fake:
// every event with a list, an empty, a failing and a malformed reply.

#include "app/blocs/app_category/app_category_bloc.h"
#include "app/blocs/featured_classes/featured_classes_bloc.h"
#include "app/blocs/orlenby_dashboard/orlenby_dashboard_bloc.h"
#include "app/blocs/quick_links/quick_links_bloc.h"
#include "app/blocs/search/search_bloc.h"
#include "app/storage/orlenby_local_repo_ext.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/endpoints/home/home_samples.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using ts::FakeReply;

// Both "msg" and "message" are filled in, so a test can take "message" away and still leave "msg"
// in the reply. The data is taken by value and moved on, so callers can pass a list they build in
// place.
tk::Json homeListReply(tk::Json data)
{
    return {{"status", 200}, {"msg", "ok"}, {"data", std::move(data)}, {"message", "ok"}};
}

tk::Json homeFeaturedReply(tk::Json data)
{
    // The total stays 1 even when the list is empty. The "empty lists" row below therefore shows
    // that the empty state follows from the list itself and not from this number.
    tk::Json reply = homeListReply(std::move(data));
    reply["total"] = 1;
    return reply;
}

tk::Json homeCategoryReply(tk::Json data)
{
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
}

tk::Json homeCategoryJson(const char* id, const char* name)
{
    tk::Json category = samples::appCategoryJson();
    category["id"] = id;
    category["name"] = name;
    return category;
}

// Takes the id as JSON rather than as text, because the ranking test needs both the text "1" and
// the number 1, which are different values once compared.
tk::Json homeDashboardCourseJson(tk::Json id)
{
    return {{"id", std::move(id)}, {"course_name", "Course"}, {"type", "COURSE"}};
}

// Works on several controllers' state variants without naming their error types: the requires test
// picks out whichever alternative has a message. Alternatives without one give an empty string, so
// looking for a non-empty text in the result fails on them and needs no check of the type first.
template<typename State>
QString homeErrorText(const State& state)
{
    return std::visit(
        [](const auto& value) -> QString {
            if constexpr (requires { value.message; })
                return value.message;
            return {};
        },
        state);
}

class HomeListsBlocsTest : public ApiTest {};

// One table for both list controllers: the loading state, then the outcome.
TEST_F(HomeListsBlocsTest, QuickLinksAndFeaturedClassesEndInTheirOutcome)
{
    // Three replies that break one rule each: a date that is no date, a missing "message" and a
    // missing "total". Each is otherwise built like a good reply, so the error expected for it
    // comes from that one change.
    tk::Json badDate = samples::quickLinkJson();
    badDate["datetime"] = "yesterday";
    tk::Json withoutMessage = homeListReply(tk::Json::array({samples::quickLinkJson()}));
    withoutMessage.erase("message");
    tk::Json featuredWithoutTotal = homeListReply(tk::Json::array({samples::featuredClassJson()}));
    const struct {
        const char* name;
        FakeReply quickLinks;
        FakeReply featured;
        // Empty: a list of one; "-": the empty state; otherwise part of the
        // error text.
        const char* outcome;
    } cases[] = {
        {"lists", FakeReply::json(homeListReply(tk::Json::array({samples::quickLinkJson()}))),
         FakeReply::json(homeFeaturedReply(tk::Json::array({samples::featuredClassJson()}))), ""},
        {"empty lists", FakeReply::json(homeListReply(tk::Json::array())),
         FakeReply::json(homeFeaturedReply(tk::Json::array())), "-"},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         FakeReply::json({{"message", "Server is down"}}, 500), "Server is down"},
        {"a date that is not one / no total", FakeReply::json(homeListReply(tk::Json::array({badDate}))),
         FakeReply::json(featuredWithoutTotal), "e"},
        {"no message / not JSON", FakeReply::json(withoutMessage), FakeReply::jsonText("{\"status\":"), "e"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/quick_links", testCase.quickLinks);
        server.on("GET", "/api/get/live_classv2", testCase.featured);
        QuickLinksBloc links{NetworkHelper()};
        FeaturedClassesBloc featured{NetworkHelper()};
        EXPECT_EQ(links.state(), QuickLinksState(QuickLinkInitial{}));
        EXPECT_EQ(featured.state(), FeaturedClassesState(FeaturedClassesInitial{}));
        // Two states are waited for, the loading state and the outcome. The links are loaded to
        // their end before the featured classes are asked for, which fixes the order of the
        // requests that the end of the test relies on.
        const std::vector<QuickLinksState> linkStates = ts::statesAfter(links, {LoadQuickLink{"0"}}, 2);
        const std::vector<FeaturedClassesState> featuredStates =
            ts::statesAfter(featured, {LoadFeaturedClasses{"-1"}}, 2);
        // Stops here on a short list, because front() and back() on an empty vector are undefined.
        ASSERT_EQ(linkStates.size(), 2u);
        ASSERT_EQ(featuredStates.size(), 2u);
        EXPECT_EQ(linkStates.front(), QuickLinksState(QuickLinkLoading{}));
        EXPECT_EQ(featuredStates.front(), FeaturedClassesState(FeaturedClassesLoading{}));
        const QString outcome = QString::fromUtf8(testCase.outcome);
        if (outcome.isEmpty()) {
            const auto* loaded = std::get_if<QuickLinkLoaded>(&linkStates.back());
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->links.at(0).title, u"Results");
            const auto* classes = std::get_if<FeaturedClassesLoaded>(&featuredStates.back());
            ASSERT_TRUE(classes);
            EXPECT_EQ(classes->classes.at(0).title, u"Free maths");
        } else if (outcome == u"-") {
            EXPECT_EQ(linkStates.back(), QuickLinksState(QuickLinkNoData{}));
            EXPECT_EQ(featuredStates.back(), FeaturedClassesState(FeaturedClassesNoVideos{}));
        } else {
            // The row's text is looked for in both messages. "Server is down" must come through
            // from the reply, while the "e" of the malformed rows asks for little more than that
            // there is some text, so the parser's wording is not pinned down.
            EXPECT_TRUE(std::holds_alternative<QuickLinkError>(linkStates.back()));
            EXPECT_TRUE(homeErrorText(linkStates.back()).contains(outcome))
                << homeErrorText(linkStates.back()).toStdString();
            EXPECT_TRUE(std::holds_alternative<FeaturedClassesError>(featuredStates.back()));
            EXPECT_TRUE(homeErrorText(featuredStates.back()).contains(outcome))
                << homeErrorText(featuredStates.back()).toStdString();
        }
    }
    // The start each screen sends goes out as sent.
    const QList<ts::RecordedRequest> requests = server.requests();
    // Requests are kept over all five rows, so the first is the links request of the first row and
    // the last is the featured request of the last row.
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.front().queryValue(u"start"), QStringLiteral("0"));
    EXPECT_EQ(requests.back().queryValue(u"start"), QStringLiteral("-1"));
}

TEST_F(HomeListsBlocsTest, LoadingCategoriesCarriesTheStoredSelection)
{
    // The stored category has id 7 and the reply's has id 4, so a selection equal to the stored
    // list can only have been read from storage. The other four replies must give a state without
    // data: an empty list has a state of its own, the rest share one error.
    const QList<AppCategoryData> stored = {AppCategoryData::fromJson(homeCategoryJson("7", "Class 12"))};
    (void)LocalRepo().setAppCategories(stored);
    // The id becomes the number 4 instead of the text "4". The row that uses it expects an error,
    // so a number must not be quietly turned into text.
    tk::Json numberId = homeCategoryJson("4", "Class 10");
    numberId["id"] = 4;
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const AppCategoryState&)> outcome;
    } cases[] = {
        {"categories", FakeReply::json(homeCategoryReply(tk::Json::array({homeCategoryJson("4", "Class 10")}))),
         [&stored](const AppCategoryState& state) {
             const auto* loaded = std::get_if<AppCategoriesLoaded>(&state);
             return loaded && loaded->categories.size() == 1 && loaded->selected == stored;
         }},
        {"none", FakeReply::json(homeCategoryReply(tk::Json::array())),
         [](const AppCategoryState& state) { return state == AppCategoryState(NoAppCategories{}); }},
        {"an id as a number", FakeReply::json(homeCategoryReply(tk::Json::array({numberId}))),
         [](const AppCategoryState& state) { return state == AppCategoryState(AppCategoriesError{}); }},
        {"a server failure", FakeReply::json({{"message", "down"}}, 500),
         [](const AppCategoryState& state) { return state == AppCategoryState(AppCategoriesError{}); }},
        {"a dropped connection", FakeReply::drop(),
         [](const AppCategoryState& state) { return state == AppCategoryState(AppCategoriesError{}); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/app_categories", testCase.reply);
        AppCategoryBloc bloc{NetworkHelper()};
        const std::vector<AppCategoryState> states = ts::statesAfter(bloc, {LoadAppCategories{}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), AppCategoryState(LoadingAppCategories{}));
        EXPECT_TRUE(testCase.outcome(states.back()));
    }
}

// Saving sends the new ids in the form and the previous ones in the header;
// only a success replaces the stored selection.
TEST_F(HomeListsBlocsTest, SavingACategoryStoresItOnlyOnSuccess)
{
    signIn(QStringLiteral("token"), QStringLiteral("501"));
    const AppCategoryData chosen = AppCategoryData::fromJson(homeCategoryJson("12", "Class 9"));
    const AppCategoryData later = AppCategoryData::fromJson(homeCategoryJson("13", "Class 11"));

    server.on("POST", "/api/post/update_user_app_category", FakeReply::json({{"status", 200}, {"message", "ok"}}));
    AppCategoryBloc bloc{NetworkHelper()};
    std::vector<AppCategoryState> states = ts::statesAfter(bloc, {UpdateUserAppCategory{{chosen}}}, 1);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states.back(), AppCategoryState(UserAppCategoryUpdated{{chosen}}));
    EXPECT_EQ(LocalRepo().getAppCategories(), QList{chosen});
    // The header is made from what was stored when the request went out, so it is still the empty
    // list "[]" while the form already holds "[12]".
    ts::RecordedRequest first = server.requests().back();
    EXPECT_EQ(first.formValue(u"app_category"), QStringLiteral("[12]"));
    EXPECT_EQ(first.formValue(u"userid"), QStringLiteral("501"));
    EXPECT_EQ(first.header("user-id"), "501");
    EXPECT_EQ(first.header("user_app_category"), "[]");

    // A failure (the client tries a dropped connection again) leaves the
    // stored selection as it was.
    for (FakeReply failure : {FakeReply::json({{"message", "Not saved"}}, 500), FakeReply::drop()}) {
        server.on("POST", "/api/post/update_user_app_category", failure);
        const qsizetype before = server.requests().size();
        bloc.add(UpdateUserAppCategory{{later}});
        // Both conditions are needed. In the second round the controller is already in the error
        // state from the first, so the state alone would be true at once; the request count alone
        // would be true as soon as a request arrives, before its failure is handled. The 15
        // seconds leave room for the repeated attempt.
        ASSERT_TRUE(ts::waitFor(
            [&] { return server.requests().size() > before && bloc.state() == AppCategoryState(AppCategoriesError{}); },
            std::chrono::seconds(15)));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
        // The short wait before this check gives a late write time to show up. The stored list
        // must still be the one with id 12, and the next line sees the same from the server's
        // side: the request that failed to save 13 named 12 as the previous selection.
        EXPECT_EQ(LocalRepo().getAppCategories(), QList{chosen});
        EXPECT_EQ(server.requests().back().header("user_app_category"), "[12]");
    }
    EXPECT_EQ(AppCategoryBloc::idListText({chosen, later}), u"[12, 13]");
}

TEST_F(HomeListsBlocsTest, SearchSendsItsBodyAndGroupsTheReply)
{
    signIn(QStringLiteral("token"), QStringLiteral("501"));
    // Of the lists that come filled, only the tests and the courses may give a tab; the notes are
    // parsed but not counted. The null under "products" must read as no list at all and not as an
    // error.
    tk::Json reply = {{"status", 200},
                      {"test_series", tk::Json::array({{{"id", "12"}, {"title", "SSC Mock"}}})},
                      {"courses_with_folder", tk::Json::array({{{"id", "5"}, {"course_name", "Maths"}}})},
                      {"notes", tk::Json::array({samples::studyMaterialJson()})},
                      {"products", nullptr}};
    tk::Json badItem = {{"status", 200}, {"notes2", tk::Json::array({"not a record"})}};
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const SearchState&)> outcome;
    } cases[] = {
        {"results", FakeReply::json(reply),
         [](const SearchState& state) {
             const auto* loaded = std::get_if<SearchLoaded>(&state);
             // All five groups are present even though only two have results to show, and the size
             // is checked before groups[2] is read. shownSearchGroups then leaves Tests and
             // Courses, which tie at one each and keep their fixed order.
             if (!loaded || loaded->groups.size() != 5)
                 return false;
             const QList<SearchExpansionTileData> shown = shownSearchGroups(loaded->groups);
             return shown.size() == 2 && searchTabLabel(shown[0]) == u"Tests (1)" &&
                    searchTabLabel(shown[1]) == u"Courses (1)" && loaded->groups[2].body.expiryDate == u"0" &&
                    !loaded->response.products;
         }},
        {"an item that is no record", FakeReply::json(badItem),
         [](const SearchState& state) { return std::holds_alternative<SearchError>(state); }},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const SearchState& state) { return homeErrorText(state).contains(u"Server is down"); }},
        {"a dropped connection", FakeReply::drop(),
         [](const SearchState& state) { return std::holds_alternative<SearchError>(state); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("POST", "/api/get/search", testCase.reply);
        SearchBloc bloc{NetworkHelper()};
        const std::vector<SearchState> states =
            ts::statesAfter(bloc, {GetSearch{QString(), QStringLiteral("Dashboard"), QString(), QString(), u"0"_s}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), SearchState(Searching{}));
        EXPECT_TRUE(testCase.outcome(states.back())) << homeErrorText(states.back()).toStdString();
    }
    // Each row sends the same event, so the last request is enough. The body is compared as text,
    // which fixes the order of the keys as well as the values. Empty texts are sent rather than
    // left out, and the user id comes from the sign-in, not from the event.
    const tk::Json sent = server.requests().back().json();
    EXPECT_EQ(tk::dumpJson(sent), R"({"search_term":"","screen_name":"Dashboard","user_id":"501","exam_id":"",)"
                                  R"("course_id":"","start":"0"})");
}

// The page's tabs: groups with results only, largest first, ties in the
// order Tests, Courses, Batches, Products, Docs.
TEST_F(HomeListsBlocsTest, SearchTabsFollowTheirCounts)
{
    const auto items = [](int count, const tk::Json& item) {
        tk::Json list = tk::Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(item);
        return list;
    };
    const tk::Json series = {{"id", "1"}, {"title", "T"}};
    const tk::Json course = {{"id", "2"}, {"course_name", "C"}};
    // The reply's keys and the tab names do not match word for word: "courses_with_folder" fills
    // the Courses tab, while "courses" fills the Batches tab and "notes2" the Docs tab. "notes"
    // and "quiz_series" are parsed but give no tab, so the last row expects none.
    const struct {
        const char* name;
        tk::Json reply;
        QStringList tabs;
    } cases[] = {
        {"more courses than tests",
         {{"test_series", items(2, series)}, {"courses_with_folder", items(5, course)}},
         {u"Courses (5)"_s, u"Tests (2)"_s}},
        {"equal counts",
         {{"courses", items(1, course)},
          {"test_series", items(1, series)},
          {"notes2", items(1, samples::notes2PdfJson())}},
         {u"Tests (1)"_s, u"Batches (1)"_s, u"Docs (1)"_s}},
        {"only docs", {{"notes2", items(3, samples::notes2PdfJson())}}, {u"Docs (3)"_s}},
        {"only parsed lists",
         {{"notes", items(1, samples::studyMaterialJson())}, {"quiz_series", items(2, series)}},
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const SearchResponseModel response = SearchResponseModel::fromJson(testCase.reply);
        QStringList tabs;
        for (const SearchExpansionTileData& group : shownSearchGroups(SearchBloc::groupsOf(response, u"1"_s)))
            tabs.push_back(searchTabLabel(group));
        EXPECT_EQ(tabs, testCase.tabs);
    }
    // Only the batches carry the switch; a list that came empty still gives
    // its tab's kind.
    const QList<SearchExpansionTileData> groups =
        SearchBloc::groupsOf(SearchResponseModel::fromJson({{"courses", tk::Json::array()}}), u"1"_s);
    // groupsOf keeps a group even for an empty list, so index 2 exists here although "courses"
    // holds nothing. Dropping the empty groups is left to shownSearchGroups.
    EXPECT_EQ(groups[2].body.expiryDate, u"1");
    EXPECT_EQ(groups[2].body.type(), SearchType::course);
    EXPECT_EQ(groups[0].body.expiryDate, u"0");
}

// The cached list first, ranked; an empty answer leaves it; a failure after
// it replaces it with the error.
TEST_F(HomeListsBlocsTest, TheClientDashboardShowsTheCacheThenTheServersList)
{
    const QList<AllCourseData> cached = {
        AllCourseData::fromJson(homeDashboardCourseJson("9")), AllCourseData::fromJson(homeDashboardCourseJson("2")),
        AllCourseData::fromJson(homeDashboardCourseJson(1)), AllCourseData::fromJson(homeDashboardCourseJson("1"))};
    // The ids "9", "2", the number 1 and "1" come out as "1", "2", "9" and then the number 1: the
    // text ids are in ascending order and the one that is not text goes last.
    const QList<AllCourseData> rankedCache = OrlenbyDashboardBloc::ranked(cached);
    ASSERT_EQ(rankedCache.size(), 4);
    EXPECT_EQ(rankedCache[0].id, tk::Json("1"));
    EXPECT_EQ(rankedCache[1].id, tk::Json("2"));
    EXPECT_EQ(rankedCache[2].id, tk::Json("9"));
    EXPECT_EQ(rankedCache[3].id, tk::Json(1));

    server.on("GET", "/api/get/getCourseVideosForDashboard", FakeReply::json(homeListReply(tk::Json::array())));
    {
        OrlenbyDashboardBloc bloc{NetworkHelper()};
        // With nothing cached and an empty answer there is nothing to show, so the loading state
        // is the only one. An empty answer does not lead to a loaded state with an empty list.
        const std::vector<OrlenbyDashboardState> states = ts::statesAfter(bloc, {GetOrlenbyDashboardEvent{}}, 1);
        EXPECT_EQ(states, std::vector<OrlenbyDashboardState>{OrlenbyDashboardLoadingState{}});
    }
    (void)OrlenbyLocalRepoExt::setOrlenbyDashboardCourses(LocalRepo(), cached);
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const OrlenbyDashboardState&)> last;
    } cases[] = {
        {"an empty answer", FakeReply::json(homeListReply(tk::Json::array())),
         [&rankedCache](const OrlenbyDashboardState& state) {
             return state == OrlenbyDashboardState(OrlenbyDashboardLoadedState{rankedCache});
         }},
        {"a failure", FakeReply::json({{"message", "down"}}, 500),
         [](const OrlenbyDashboardState& state) { return homeErrorText(state).contains(u"down"); }},
        {"a malformed answer", FakeReply::json(homeListReply(tk::Json::array({"x"}))),
         [](const OrlenbyDashboardState& state) { return std::holds_alternative<OrlenbyDashboardErrorState>(state); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/getCourseVideosForDashboard", testCase.reply);
        OrlenbyDashboardBloc bloc{NetworkHelper()};
        // Asks for two states but reads the last one. After an empty answer the second is also the
        // last; after a failure the error comes behind the cached list, as a third. For this
        // reason the size is checked as at least two.
        const std::vector<OrlenbyDashboardState> states = ts::statesAfter(bloc, {GetOrlenbyDashboardEvent{}}, 2);
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[0], OrlenbyDashboardState(OrlenbyDashboardLoadingState{}));
        EXPECT_EQ(states[1], OrlenbyDashboardState(OrlenbyDashboardLoadedState{rankedCache}));
        EXPECT_TRUE(testCase.last(states.back()));
        // The cache must be unchanged and in its stored order, so neither a failing answer nor the
        // ranking for display may write to it.
        EXPECT_EQ(OrlenbyLocalRepoExt::getOrlenbyDashboardCourses(LocalRepo()), cached);
    }

    // A new list replaces the cache, unranked, and shows ranked.
    const tk::Json fresh = tk::Json::array({homeDashboardCourseJson("3"), homeDashboardCourseJson("1")});
    server.on("GET", "/api/get/getCourseVideosForDashboard", FakeReply::json(homeListReply(fresh)));
    OrlenbyDashboardBloc bloc{NetworkHelper()};
    // Loading, the cached list and the new list make three states. The new ids arrive as "3", "1",
    // so the display starts with "1" while the cache starts with "3".
    const std::vector<OrlenbyDashboardState> states = ts::statesAfter(bloc, {GetOrlenbyDashboardEvent{}}, 3);
    ASSERT_EQ(states.size(), 3u);
    const auto* loaded = std::get_if<OrlenbyDashboardLoadedState>(&states.back());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->courses[0].id, tk::Json("1"));
    EXPECT_EQ(OrlenbyLocalRepoExt::getOrlenbyDashboardCourses(LocalRepo())->at(0).id, tk::Json("3"));
}

} // namespace
