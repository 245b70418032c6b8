// The content list controllers on the loopback fake and a temporary store:
// first pages and their completion ids, paging to a full last page, search,
// refresh, the stored-marks reload, failures and a shared controller moving
// on to another folder.

#include "app/blocs/folder_content/folder_initial_content_bloc.h"
#include "app/blocs/folder_content/sub_folder_content_bloc.h"
#include "app/storage/local_repo.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ts::FakeReply;

tk::Json contentItem(const std::string& id, const std::string& parent, const char* kind = "VIDEO")
{
    return {{"id", id},
            {"parent_id", parent},
            {"course_id", "12"},
            {"Title", "Item " + id},
            {"material_type", kind},
            {"livestream_links", tk::Json::array()},
            {"links", tk::Json::array()},
            {"encrypted_links", tk::Json::array()},
            {"low_latency_enabled", false}};
}

tk::Json contentReply(tk::Json items)
{
    const std::size_t total = items.size();
    return {{"status", 200}, {"message", "ok"}, {"total", total}, {"data", std::move(items)}};
}

// Items `from` to `to` - 1 of folder `parent`.
tk::Json itemsOf(int from, int to, const std::string& parent = "50")
{
    tk::Json items = tk::Json::array();
    for (int i = from; i < to; ++i)
        items.push_back(contentItem(std::to_string(i), parent));
    return items;
}

ContentQueryFields page(const char* start, const char* parent = "50")
{
    return {{QStringLiteral("start"), QString::fromLatin1(start)},
            {QStringLiteral("course_id"), QStringLiteral("12")},
            {QStringLiteral("parent_id"), QString::fromLatin1(parent)}};
}

template<typename State, typename Loaded>
const FolderContentShown* shownIn(const State& state)
{
    const auto* loaded = std::get_if<Loaded>(&state);
    return loaded ? &loaded->content : nullptr;
}

const FolderContentShown* shown(const SubFolderContentState& state)
{
    return shownIn<SubFolderContentState, SubFolderContentLoaded>(state);
}

const FolderContentShown* shown(const FolderInitialContentState& state)
{
    return shownIn<FolderInitialContentState, FolderInitialContentLoaded>(state);
}

class FolderContentBlocsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // Folder "50" holds 40 items: two full pages, then nothing.
        server.on("GET", "/api/get/folder_contentsv3", [](const ts::RecordedRequest& request) {
            const int start = request.queryValue(u"start").value_or(QStringLiteral("0")).toInt();
            const QString parent = request.queryValue(u"parent_id").value_or(QString());
            if (request.queryValue(u"search"))
                return FakeReply::json(
                    contentReply(request.queryValue(u"search") == u"none" ? tk::Json::array() : itemsOf(7, 9)));
            if (parent == u"-1")
                return FakeReply::json(contentReply({contentItem("50", "0", "FOLDER")}));
            if (parent == u"60")
                return FakeReply::json(contentReply(itemsOf(600, 603, "60")));
            if (parent == u"70")
                return FakeReply::json(contentReply(tk::Json::array()));
            return FakeReply::json(contentReply(start >= 40 ? tk::Json::array() : itemsOf(start, start + 20)));
        });
        server.on("GET", "/api/get/getVideoCompletion",
                  FakeReply::json({{"status", 200}, {"data", {{"3", 1}, {"4", 0}, {"5", 1}}}}));
        (void)LocalRepo().markSubjectiveTestAttempted(QStringLiteral("12"), QStringLiteral("t9"));
    }

    [[nodiscard]] QStringList startsAsked() const
    {
        QStringList starts;
        for (const ts::RecordedRequest& request : server.requests())
            if (request.path == u"/api/get/folder_contentsv3")
                starts.append(request.queryValue(u"start").value_or(QStringLiteral("none")));
        return starts;
    }
};

TEST_F(FolderContentBlocsTest, PagesAccumulateUntilAFullLastPageComesBackEmpty)
{
    SubFolderContentBloc bloc{NetworkHelper()};
    std::vector<SubFolderContentState> states = ts::statesAfter(bloc, {LoadSubFolderContent{page("0")}}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.front(), SubFolderContentState(SubFolderContentLoading{}));
    const FolderContentShown* first = shown(states.back());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count, 20);
    EXPECT_TRUE(first->hasMore);
    EXPECT_FALSE(first->isSearchResult);
    // The stored subjective tests, then the finished videos from the server.
    EXPECT_EQ(first->completedIds, (QStringList{"t9", "3", "5"}));

    states = ts::statesAfter(bloc, {LoadSubFolderContent{page("20")}}, 1);
    ASSERT_EQ(states.size(), 1u) << "a later page shows no spinner";
    EXPECT_EQ(shown(states.back())->count, 40);
    EXPECT_TRUE(shown(states.back())->hasMore) << "exactly 20 keeps the flag";

    // The page after a full one is empty: the list stays, the flag clears.
    states = ts::statesAfter(bloc, {LoadSubFolderContent{page("40")}}, 1);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(shown(states.back())->count, 40);
    EXPECT_FALSE(shown(states.back())->hasMore);
    EXPECT_EQ(shown(states.back())->completedIds, (QStringList{"t9", "3", "5"})) << "later pages keep the marks";

    // No further request once the folder has ended.
    states = ts::statesAfter(bloc, {LoadSubFolderContent{page("60")}}, 1);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(startsAsked(), (QStringList{"0", "20", "40"}));
}

TEST_F(FolderContentBlocsTest, StartOffsetsOfEveryFormStartTheFolderAfresh)
{
    struct Case {
        const char* start;
        bool fresh;
    };
    for (const Case& c : {Case{"0", true}, Case{"-1", true}, Case{"abc", true}, Case{"20", false}}) {
        SCOPED_TRACE(c.start);
        FolderInitialContentBloc bloc{NetworkHelper()};
        (void)ts::statesAfter(bloc, {LoadFolderInitialContent{page("0", "50")}}, 2);
        const std::vector<FolderInitialContentState> states =
            ts::statesAfter(bloc, {LoadFolderInitialContent{page(c.start, "50")}}, c.fresh ? 2 : 1);
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(std::holds_alternative<FolderInitialContentLoading>(states.front()), c.fresh);
        // A fresh start of a 20-item answer holds those 20; a next page adds.
        EXPECT_EQ(shown(states.back())->count, c.fresh ? 20 : 40);
    }
    // A missing start is the first page.
    FolderInitialContentBloc bloc{NetworkHelper()};
    ContentQueryFields noStart = page("0");
    noStart.remove(QStringLiteral("start"));
    EXPECT_EQ(ts::statesAfter(bloc, {LoadFolderInitialContent{noStart}}, 2).front(),
              FolderInitialContentState(FolderInitialContentLoading{}));
}

TEST_F(FolderContentBlocsTest, TheTopLevelListsItsRootFolderWithFinishedVideosOnly)
{
    FolderInitialContentBloc bloc{NetworkHelper()};
    const std::vector<FolderInitialContentState> states =
        ts::statesAfter(bloc, {LoadFolderInitialContent{page("0", "-1")}}, 2);
    ASSERT_EQ(states.size(), 2u);
    ASSERT_TRUE(shown(states.back()));
    EXPECT_EQ(shown(states.back())->items.first()->parentId, "50") << "the root folder's items";
    EXPECT_EQ(shown(states.back())->completedIds, (QStringList{"3", "5"}));
    EXPECT_EQ(LocalRepo().getLocalVideoHistory(QStringLiteral("12")), (QStringList{"3", "5"})) << "stored";
}

TEST_F(FolderContentBlocsTest, SearchShowsItsHitsAndRefreshBringsBackTheListWithTheFirstLoadsIdSet)
{
    SubFolderContentBloc bloc{NetworkHelper()};
    (void)ts::statesAfter(bloc, {LoadSubFolderContent{page("0")}}, 2);
    ContentQueryFields search = page("-1");
    search.insert(QStringLiteral("search"), QStringLiteral("item"));
    std::vector<SubFolderContentState> states = ts::statesAfter(bloc, {FolderContentSearch{search}}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states.front(), SubFolderContentState(SubFolderContentLoading{}));
    ASSERT_TRUE(shown(states.back()));
    EXPECT_TRUE(shown(states.back())->isSearchResult);
    EXPECT_EQ(shown(states.back())->count, 2);
    EXPECT_TRUE(shown(states.back())->hasMore) << "the folder's own flag";

    search.insert(QStringLiteral("search"), QStringLiteral("none"));
    states = ts::statesAfter(bloc, {FolderContentSearch{search}}, 2);
    EXPECT_EQ(states.back(), SubFolderContentState(SubFolderContentNoData{}));

    // The accumulated list comes back whole, its marks fetched anew the way
    // the first page fetched them: the subjective tests stay.
    server.on("GET", "/api/get/getVideoCompletion", FakeReply::json({{"status", 200}, {"data", {{"8", 1}}}}));
    states = ts::statesAfter(bloc, {RefreshSubFolderContent{}}, 2);
    ASSERT_EQ(states.size(), 2u);
    ASSERT_TRUE(shown(states.back()));
    EXPECT_EQ(shown(states.back())->count, 20);
    EXPECT_FALSE(shown(states.back())->isSearchResult);
    EXPECT_EQ(shown(states.back())->completedIds, (QStringList{"t9", "8"}));

    // Refreshing a folder that never loaded shows the empty panel.
    SubFolderContentBloc empty{NetworkHelper()};
    EXPECT_EQ(ts::statesAfter(empty, {RefreshSubFolderContent{}}, 2).back(),
              SubFolderContentState(SubFolderContentNoData{}));
}

TEST_F(FolderContentBlocsTest, TheMarksReloadFromTheStoreWithoutAsking)
{
    SubFolderContentBloc bloc{NetworkHelper()};
    EXPECT_TRUE(ts::statesAfter(bloc, {ReloadCompletionStatus{}}, 1).empty()) << "nothing listed yet";
    (void)ts::statesAfter(bloc, {LoadSubFolderContent{page("0")}}, 2);
    (void)LocalRepo().toggleVideoCompletion(QStringLiteral("12"), {QStringLiteral("3"), QStringLiteral("11")});
    server.clearRequests();
    const std::vector<SubFolderContentState> states = ts::statesAfter(bloc, {ReloadCompletionStatus{}}, 1);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(shown(states.back())->completedIds, (QStringList{"3", "11", "t9"}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(FolderContentBlocsTest, FailuresAndEmptyFoldersEndInTheirStatesAndKeepTheList)
{
    SubFolderContentBloc bloc{NetworkHelper()};
    EXPECT_EQ(ts::statesAfter(bloc, {LoadSubFolderContent{page("0", "70")}}, 2).back(),
              SubFolderContentState(SubFolderContentNoData{}));

    (void)ts::statesAfter(bloc, {LoadSubFolderContent{page("0")}}, 2);
    server.on("GET", "/api/get/folder_contentsv3", FakeReply::json({{"message", "Server is down"}}, 500));
    std::vector<SubFolderContentState> states = ts::statesAfter(bloc, {LoadSubFolderContent{page("20")}}, 1);
    ASSERT_EQ(states.size(), 1u);
    const auto* error = std::get_if<SubFolderContentError>(&states.back());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains(u"Server is down")) << error->message.toStdString();
    states = ts::statesAfter(bloc, {ReloadCompletionStatus{}}, 1);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(shown(states.back())->count, 20) << "the error left the list as it was";

    server.on("GET", "/api/get/folder_contentsv3", FakeReply::jsonText("{\"status\": 200, \"data\": ["));
    FolderInitialContentBloc top{NetworkHelper()};
    EXPECT_TRUE(std::holds_alternative<FolderInitialContentError>(
        ts::statesAfter(top, {LoadFolderInitialContent{page("0", "-1")}}, 2).back()));
}

TEST_F(FolderContentBlocsTest, ALatePageOfTheFolderLeftBehindIsDropped)
{
    SubFolderContentBloc bloc{NetworkHelper()};
    (void)ts::statesAfter(bloc, {LoadSubFolderContent{page("0")}}, 2);
    // The second page of folder 50 is asked, then a new screen starts folder
    // 60 before it has arrived.
    const std::vector<SubFolderContentState> states =
        ts::statesAfter(bloc, {LoadSubFolderContent{page("20")}, LoadSubFolderContent{page("0", "60")}}, 2);
    ASSERT_FALSE(states.empty());
    const FolderContentShown* last = shown(states.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->count, 3);
    EXPECT_EQ(last->items.first()->parentId, "60");
}

} // namespace
