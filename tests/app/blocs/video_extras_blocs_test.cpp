// The shorts feed, the bonus episodes, the free-preview allowance and the
// dormant test controllers, on a loopback API and a temporary store.

#include "app/blocs/bonus_episodes/bonus_episodes_cubit.h"
#include "app/blocs/download_test/download_test_cubit.h"
#include "app/blocs/live_test_titles/live_test_titles_bloc.h"
#include "app/blocs/mock_test/mock_test_bloc.h"
#include "app/blocs/video_shorts/video_shorts_bloc.h"
#include "app/helpers/preview_manager.h"
#include "app/helpers/security.h"
#include "app/models/accounts/sign_in_data.h"
#include "config/build_settings.h"
#include "platform/preferences/preferences_store.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ts::FakeReply;

const QString kShortsPath = QStringLiteral("/api/get/shorts");
const QString kBonusCoursesPath = QStringLiteral("/api/get/courselistnewv2");
const QString kBonusContentsPath = QStringLiteral("/api/get/folder_contentsv3");

// Every item is marked deleted, so a loaded list also shows that such items are not filtered out.
// The id is text, as the model requires: the case with the number 7 ends in an error.
tk::Json shortJson(const char* id, const char* url)
{
    return {{"id", id},       {"language", "Hindi"}, {"image_url", ""}, {"video_url", url}, {"sortingparam", "1"},
            {"added_on", ""}, {"deleted", "1"}};
}

class VideoShortsBlocTest : public ApiTest {};

// Every reply gives one of the three final states after the loading one;
// deleted items and every language are kept in the server's order.
TEST_F(VideoShortsBlocTest, EachReplyEndsInItsState)
{
    // The count matters only where no error is expected, and 0 then stands for the no-data state.
    struct Case {
        const char* name;
        FakeReply reply;
        std::size_t shorts;
        bool error;
    };
    // A missing list is treated like an empty one, and a missing total does no harm. One item with
    // a wrongly typed id, a 500, a body cut off in the middle and a dropped connection all end in
    // the same error state.
    const std::vector<Case> cases = {
        {"two shorts",
         FakeReply::json({{"status", 200},
                          {"message", ""},
                          {"total", 2},
                          {"data", {shortJson("2", "https://b/2.mp4"), shortJson("1", "https://a/1.mp4")}}}),
         2, false},
        {"an empty list", FakeReply::json({{"status", 200}, {"message", ""}, {"data", tk::Json::array()}}), 0, false},
        {"no list", FakeReply::json({{"status", 200}, {"message", ""}}), 0, false},
        {"a numeric id", FakeReply::json({{"status", 200}, {"message", ""}, {"data", {{{"id", 7}}}}}), 0, true},
        {"a server error", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), 0, true},
        {"malformed JSON", FakeReply::jsonText("{\"data\": ["), 0, true},
        {"a dropped connection", FakeReply::drop(), 0, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("GET", kShortsPath, each.reply);
        VideoShortsBloc bloc{NetworkHelper()};
        const std::vector<VideoShortsState> states = ts::statesAfter(bloc, {LoadShorts{}}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_TRUE(std::holds_alternative<VideoShortsLoading>(states[0]));
        if (each.error)
            EXPECT_TRUE(std::holds_alternative<VideoShortsError>(states[1]));
        else if (each.shorts == 0)
            EXPECT_TRUE(std::holds_alternative<VideoShortsNoData>(states[1]));
        else {
            const auto* loaded = std::get_if<VideoShortsLoaded>(&states[1]);
            ASSERT_NE(loaded, nullptr);
            ASSERT_EQ(loaded->shorts.size(), qsizetype(each.shorts));
            // The server sends id 2 before id 1, so finding 2.mp4 first shows that the list was
            // not sorted by id.
            EXPECT_EQ(loaded->shorts[0].videoUrl, QStringLiteral("https://b/2.mp4"));
            EXPECT_EQ(loaded->shorts[0].deleted, QStringLiteral("1"));
        }
    }
    // The requests are not cleared between the cases, so this covers the ones from all of them.
    // Each must ask from start=-1.
    for (const ts::RecordedRequest& request : server.requests())
        EXPECT_EQ(request.target, QStringLiteral("/api/get/shorts?start=-1"));
}

// A test stores a user, scripts the two routes with serve() and calls load(), which returns the
// states of that one load. loaded() then opens a state to reach its episodes. The stored phone
// number matters, because the cubit answers one particular number with a built-in set.
class BonusEpisodesCubitTest : public ApiTest {
protected:
    static tk::Json course()
    {
        return {{"id", "2"}, {"course_name", "Bonus"}, {"type", "COURSE"}, {"parent_id", "-1"}};
    }
    // The id is repeated in the title, so a test can tell the items apart by title: "12" becomes
    // "Episode 12". The link lists are present but empty.
    static tk::Json item(const char* id)
    {
        return {{"id", id},
                {"Title", std::string("Episode ") + id},
                {"material_type", "VIDEO"},
                {"livestream_links", tk::Json::array()},
                {"low_latency_enabled", false},
                {"links", tk::Json::array()},
                {"encrypted_links", tk::Json::array()}};
    }
    // Both routes are scripted together because an online load needs a course from the first and
    // its items from the second. Calling it again replaces the earlier replies.
    void serve(const tk::Json& courses, const tk::Json& items)
    {
        server.on("GET", kBonusCoursesPath,
                  FakeReply::json({{"status", 200}, {"message", ""}, {"total", courses.size()}, {"data", courses}}));
        server.on("GET", kBonusContentsPath,
                  FakeReply::json({{"status", 200}, {"message", ""}, {"total", items.size()}, {"data", items}}));
    }
    // Writes the user straight to the store without a sign-in request, so the server's request
    // count stays at zero.
    static void storeUser(const char* phone)
    {
        SignInData user;
        user.userid = QStringLiteral("58213");
        user.phone = QString::fromLatin1(phone);
        (void)LocalRepo().setUserData(user);
    }
    // The recorder has to exist before the load starts, or the loading state would be missed. It
    // is new for each call, so a second load on the same cubit does not repeat earlier states. No
    // number of states is given, so an unexpected extra one shows up in the result.
    static std::vector<BonusEpisodesState> load(BonusEpisodesCubit& cubit)
    {
        const tk::BlocRecorder<BonusEpisodesState> recorder(cubit);
        ts::runTask(cubit.loadBonusEpisodes());
        return recorder.states();
    }
    // The pointer refers into the given state, so that state has to outlive its use. Any state
    // other than the loaded one gives null.
    static const BonusEpisodes* loaded(const BonusEpisodesState& state)
    {
        const auto* result = std::get_if<BonusEpisodesLoaded>(&state);
        return result ? &result->episodes : nullptr;
    }
};

// Online: the server's episodes are shown and cached; then offline, the
// cached copy is shown and no error follows; with nothing cached, offline
// ends in the error state.
TEST_F(BonusEpisodesCubitTest, TheCacheCarriesTheEpisodesThroughAnOutage)
{
    storeUser("9800000001");
    // Nothing is scripted on the server yet, which stands for the missing network.
    BonusEpisodesCubit cubit{NetworkHelper()};
    EXPECT_EQ(load(cubit), (std::vector<BonusEpisodesState>{LoadingBonusEpisodes{}, BonusEpisodesError{}}))
        << "empty cache, no network";

    serve(tk::Json::array({course()}), tk::Json::array({item("11"), item("12")}));
    std::vector<BonusEpisodesState> states = load(cubit);
    ASSERT_EQ(states.size(), 2U);
    ASSERT_NE(loaded(states[1]), nullptr);
    EXPECT_EQ(loaded(states[1])->courseRecords.size(), 2);
    // The load has run to its end by now, so the cache can be read without waiting.
    ASSERT_TRUE(LocalRepo().getBonusEpisodes());

    // Only the course route drops; the items route still answers. Losing the course list alone is
    // enough to make the fetch fail.
    server.on("GET", kBonusCoursesPath, FakeReply::drop());
    states = load(cubit);
    // Loading and the cached copy are the two states. An error added after the copy would make
    // three.
    ASSERT_EQ(states.size(), 2U) << "the cached copy, then nothing";
    ASSERT_NE(loaded(states[1]), nullptr);
    EXPECT_EQ(loaded(states[1])->courseRecords.at(1).title, tk::Json("Episode 12"));

    // A course list without a course fails the fetch like an outage.
    serve(tk::Json::array(), tk::Json::array({item("13")}));
    // The item route now offers a single episode. Had this reply been accepted, one record would
    // be shown and not the two from the cache.
    states = load(cubit);
    EXPECT_EQ(states.size(), 2U);
    EXPECT_EQ(loaded(states.back())->courseRecords.size(), 2) << "the cache stays";
}

// An unreadable cache counts as nothing shown.
TEST_F(BonusEpisodesCubitTest, AnUnreadableCacheIsSkipped)
{
    storeUser("9800000001");
    (void)LocalRepo::writeText(local_repo_keys::kTruvokBonusEpisodes, QStringLiteral("{not json"));
    // The broken text was written as raw text, since it is not a JSON value that could be passed
    // to setBonusEpisodes. With no route scripted either, the outcome is the same as for an empty
    // cache.
    BonusEpisodesCubit cubit{NetworkHelper()};
    EXPECT_EQ(load(cubit), (std::vector<BonusEpisodesState>{LoadingBonusEpisodes{}, BonusEpisodesError{}}));
}

// The review account gets the sample set, cache or not, and nothing is asked
// or stored for it; its links are enciphered as the server sends them.
TEST_F(BonusEpisodesCubitTest, TheReviewAccountGetsTheSampleSet)
{
    storeUser(settings::kReviewPhoneNumber);
    // One cached record against nine in the sample set: the count alone tells which of the two was
    // shown.
    const tk::Json cached = {{"allCourses", course()}, {"courseRecords", tk::Json::array({item("11")})}};
    (void)LocalRepo().setBonusEpisodes(cached);
    BonusEpisodesCubit cubit{NetworkHelper()};
    const std::vector<BonusEpisodesState> states = load(cubit);
    ASSERT_EQ(states.size(), 2U);
    const BonusEpisodes* sample = loaded(states[1]);
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->courseRecords.size(), 9);
    // The link is held as a JSON value, so it is taken out as a standard string before it can be
    // deciphered.
    const QString link = QString::fromStdString(sample->courseRecords[0].fileLink.get<std::string>());
    EXPECT_TRUE(Security::decrypt(link).startsWith(u"https://")) << link.toStdString();
    EXPECT_EQ(server.requestCount(), 0);
    // Equal to what was put in above, so the sample set did not replace the cached copy.
    EXPECT_EQ(LocalRepo().getBonusEpisodes(), cached);
}

// The manager is a single shared instance, held here by const reference. Its updating methods can
// be called through that because the consumed time is kept in SharedStore.
class PreviewManagerTest : public ApiTest {
protected:
    const PreviewManager& manager = PreviewManager::instance();
};

// The key, the clamping at the allowance and the ignored values.
TEST_F(PreviewManagerTest, ConsumptionIsStoredPerVideoAndCourseUpToTheAllowance)
{
    const QString video = QStringLiteral("v9451");
    const std::optional<QString> course = QStringLiteral("9131");
    // The key is built from the video and the course. A missing course and one of blanks both
    // become "default", so they share one allowance.
    EXPECT_EQ(PreviewManager::key(video, course), QStringLiteral("preview_v9451_9131"));
    EXPECT_EQ(PreviewManager::key(video, std::nullopt), QStringLiteral("preview_v9451_default"));
    EXPECT_EQ(PreviewManager::key(video, QStringLiteral(" ")), QStringLiteral("preview_v9451_default"));
    // The first id wins unless it is empty; then the second one is used.
    EXPECT_EQ(PreviewManager::allowanceId(QString(), QStringLiteral("9451")), QStringLiteral("9451"));
    EXPECT_EQ(PreviewManager::allowanceId(video, QStringLiteral("9451")), video);

    // The steps build on each other: they run in order on the same key, and consumed is the total
    // after the step, not what the step adds.
    struct Step {
        const char* name;
        std::function<void()> act;
        int consumed;
    };
    // After 7 seconds, 593 remain. The increments of 0 and -5 and the update to -1 leave the 7 as
    // it is. Adding 700 would make 707, which is cut to 600, so nothing remains and playback is
    // refused.
    const std::vector<Step> steps = {
        {"never watched", [] {}, 0},
        {"7 seconds", [&] { manager.incrementConsumedTime(video, course, 7); }, 7},
        {"zero and negative increments",
         [&] {
             manager.incrementConsumedTime(video, course, 0);
             manager.incrementConsumedTime(video, course, -5);
         },
         7},
        {"a negative update", [&] { manager.updateConsumedTime(video, course, -1); }, 7},
        {"past the allowance", [&] { manager.incrementConsumedTime(video, course, 700); }, 600},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(manager.getConsumedTime(video, course), step.consumed) << step.name;
        EXPECT_EQ(manager.getRemainingTime(video, course), 600 - step.consumed) << step.name;
        EXPECT_EQ(manager.shouldAllowPlayback(video, course), step.consumed < 600) << step.name;
    }
    // The stored number itself is cut to 600, not just the value handed out.
    EXPECT_EQ(SharedStore::get().integer(QStringLiteral("preview_v9451_9131")), 600);
    // Without a course the key ends in "default", which none of the steps has touched.
    EXPECT_EQ(manager.getConsumedTime(video, std::nullopt), 0) << "another course's key";
}

// An entry of another kind gives the full allowance instead of failing.
TEST_F(PreviewManagerTest, AnUnreadableEntryGivesTheFullAllowance)
{
    (void)SharedStore::get().setText(QStringLiteral("preview_v1_default"), QStringLiteral("seven"));
    // The text was stored under the very key that v1 without a course leads to, where a number is
    // expected. It counts as 0 seconds consumed.
    EXPECT_EQ(PreviewManager::instance().getRemainingTime(QStringLiteral("v1"), std::nullopt), 600);
    EXPECT_TRUE(PreviewManager::instance().shouldAllowPlayback(QStringLiteral("v1"), std::nullopt));
}

class DormantControllersTest : public ApiTest {};

// The loads end in an error by design of these controllers and not because of a reply: no route is
// scripted and the request count stays at zero.
TEST_F(DormantControllersTest, EachLoadEndsInItsErrorWithoutARequest)
{
    LiveTestTitlesBloc live{NetworkHelper()};
    EXPECT_TRUE(std::holds_alternative<LiveTestTitlesInitial>(live.state()));
    // Both entries are wrapped in the event type because a braced list in a range-for needs a
    // single element type. The second event goes to the same bloc, so it starts from the error
    // state and still passes through loading.
    for (const LiveTestTitlesEvent& event :
         {LiveTestTitlesEvent(LoadLiveTestTitles{}), LiveTestTitlesEvent(LoadSubjectiveLiveTestTitle{})})
        EXPECT_EQ(ts::statesAfter(live, {event}, 2),
                  (std::vector<LiveTestTitlesState>{LiveTestTitlesLoading{}, LiveTestTitlesError{}}));
    MockTestBloc mock{NetworkHelper()};
    EXPECT_TRUE(std::holds_alternative<MockTestInitial>(mock.state()));
    EXPECT_EQ(ts::statesAfter(mock, {LoadMockTest{}}, 2),
              (std::vector<MockTestState>{MockTestLoading{}, MockTestError{MockTestBloc::kUnavailable}}));
    // This cubit is checked only for its initial state; no load is called on it.
    EXPECT_TRUE(std::holds_alternative<DownloadTestInitial>(DownloadTestCubit().state()));
    EXPECT_EQ(server.requestCount(), 0);
}

} // namespace
