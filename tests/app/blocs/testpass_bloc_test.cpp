/*
 * Tests two blocs of the test pass: one that loads exam categories and delays searches, and one
 * that offers a pass for purchase. Both talk to the fixture's fake server, and the search delay
 * runs on the fixture's clock, which the tests move by hand. Global state steers the outcomes: the
 * guestMode flag decides whether the pass is checked before the categories load, and the shared
 * store supplies the cached pass and configuration. Each test therefore sets these before it sends
 * an event.
 */
#include "app/blocs/testpass/testpass_bloc.h"
#include "app/blocs/testpass_purchase/test_pass_purchase_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

// Prints the position in the variant, which tells the kinds of state apart, and adds the text only
// for the two kinds that carry one worth reading.
void PrintTo(const TestpassState& state, std::ostream* out)
{
    *out << "TestpassState #" << state.index();
    if (const auto* error = std::get_if<TestpassCategoriesError>(&state))
        *out << " \"" << error->message.toStdString() << '"';
    if (const auto* search = std::get_if<TestpassSearchState>(&state))
        *out << " \"" << search->search.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;
using TestpassStates = std::vector<TestpassState>;

// Both paths are registered through these constants, while the request counts below spell them out
// again as UTF-16 literals; a changed path has to be changed in both places.
constexpr const char* kCategoriesPath = "/testpass/get/get_testseries_exams";
constexpr const char* kSubscriptionPath = "/testpass/get/test_pass_subscription_list";

// The record's id is "6" followed by the exam id, so exam "2" has id "62". The two never match,
// and mixing them up would show in a comparison.
tk::Json categoryJson(const char* examId, const char* name)
{
    return {{"id", std::string("6") + examId}, {"exam_name", name}, {"exam_id", examId}, {"total_testseries", 4}};
}

// Serves both endpoints, since the category list and the pass list come in the same envelope.
tk::Json testPassReply(tk::Json data)
{
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
}

const tk::Json kTwoCategories =
    testPassReply(tk::Json::array({categoryJson("1", "JEE Main"), categoryJson("2", "NEET")}));

// Parses the very reply that the server hands out, so the expected state follows any change to the
// sample data.
TestpassState loadedOf(const tk::Json& reply)
{
    return TestpassCategoriesLoaded{.response = TestPassResponse::fromJson(reply)};
}

class TestpassBlocTest : public ApiTest {
protected:
    // The flag lives in a singleton, and a later test would otherwise start in review mode and ask
    // for the pass first.
    void TearDown() override
    {
        FlavorConfig::instance().guestMode = false;
        ApiTest::TearDown();
    }

    TestpassStates statesAfter(const std::vector<TestpassEvent>& events, std::size_t count)
    {
        return ts::statesAfter(bloc, events, count);
    }

    // Created together with the fixture, before SetUp runs, and destroyed after TearDown but
    // before the members of ApiTest. It is shared by all steps of a test, so the state left by one
    // step matters to the next.
    TestpassBloc bloc{NetworkHelper()};
};

TEST_F(TestpassBlocTest, CategoriesLoadAsTheReviewModeRuleAllows)
{
    const TestpassState refused = TestpassCategoriesError{.message = QStringLiteral("Unable to connect to server")};
    const TestpassState loaded = loadedOf(kTwoCategories);
    // Refusal needs an is_paid that is present and 0; a pass without the field lets the categories
    // load like a paid one. The refused row has no loading state and no category request, because
    // the pass is checked before either.
    const struct {
        const char* name;
        bool reviewMode;
        std::optional<tk::Json> pass;
        TestpassStates expected;
        int categoryRequests;
    } cases[] = {
        {"outside review mode the pass is not asked for",
         false,
         std::nullopt,
         {TestpassCategoriesLoading{}, loaded},
         1},
        {"an unpaid pass refuses", true, testPassReply({{{"id", "501"}, {"is_paid", 0}}}), {refused}, 0},
        {"a paid pass lets the categories load",
         true,
         testPassReply({{{"id", "501"}, {"is_paid", 1}}}),
         {TestpassCategoriesLoading{}, loaded},
         1},
        {"a pass without is_paid lets them load",
         true,
         testPassReply({{{"id", "501"}}}),
         {TestpassCategoriesLoading{}, loaded},
         1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.clearRequests();
        FlavorConfig::instance().guestMode = each.reviewMode;
        // A row without a pass gets an empty list registered, so a request sent by mistake would
        // still be answered and would show up in the count below.
        server.on("GET", kSubscriptionPath, FakeReply::json(each.pass.value_or(testPassReply(tk::Json::array()))));
        server.on("GET", kCategoriesPath, FakeReply::json(kTwoCategories));
        // Back to the start, so equal states of an earlier case are not dropped.
        bloc.add(SearchTestpass{.search = QStringLiteral("abc")});
        // The search becomes a state only after its delay of 700 ms, so the clock is moved by
        // exactly that much.
        clock.advance(700ms);
        ASSERT_TRUE(ts::waitFor([&] { return std::holds_alternative<TestpassSearchState>(bloc.state()); }));
        EXPECT_EQ(statesAfter({LoadTestpassCategories{}}, each.expected.size()), each.expected);
        // Outside review mode the count has to be 0, which proves that the check is skipped and
        // not just ignored.
        EXPECT_EQ(server.requestsTo(u"/testpass/get/test_pass_subscription_list").size(), each.reviewMode ? 1 : 0);
        EXPECT_EQ(server.requestsTo(u"/testpass/get/get_testseries_exams").size(), each.categoryRequests);
    }
}

TEST_F(TestpassBlocTest, EmptyOrFailedCategoryRepliesAndAnEmptyPassListEndInNoDataOrAnError)
{
    server.on("GET", kCategoriesPath, FakeReply::json(testPassReply(tk::Json::array())));
    EXPECT_EQ(statesAfter({LoadTestpassCategories{}}, 2),
              (TestpassStates{TestpassCategoriesLoading{}, TestpassCategoriesNoData{}}));

    server.on("GET", kCategoriesPath, FakeReply::text("down", 500));
    // The body is plain text, not JSON, and the status is 500. Only the kind of the last state is
    // checked, so the wording of the message is left open.
    const TestpassStates failed = statesAfter({LoadTestpassCategories{}}, 2);
    ASSERT_EQ(failed.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<TestpassCategoriesError>(failed.back()));

    // A record whose integer holds text cannot be read.
    server.on("GET", kCategoriesPath,
              FakeReply::json(testPassReply(tk::Json::array({{{"exam_id", "1"}, {"is_paid", "1"}}}))));
    const TestpassStates unreadable = statesAfter({LoadTestpassCategories{}}, 2);
    ASSERT_EQ(unreadable.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<TestpassCategoriesError>(unreadable.back()));

    // From here the pass is asked for first. An empty pass list refuses too, unlike a pass without
    // is_paid, and again no loading state comes before the error, hence the count of 1.
    FlavorConfig::instance().guestMode = true;
    server.on("GET", kSubscriptionPath, FakeReply::json(testPassReply(tk::Json::array())));
    const TestpassStates noPass = statesAfter({LoadTestpassCategories{}}, 1);
    ASSERT_EQ(noPass.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<TestpassCategoriesError>(noPass.front()));
}

TEST_F(TestpassBlocTest, ASearchRestsSevenHundredMillisecondsAndABlankOneReloadsTheCategories)
{
    server.on("GET", kCategoriesPath, FakeReply::json(kTwoCategories));
    // Collects the states over the whole test, so each check below sees everything announced so
    // far, not just the latest step.
    const tk::BlocRecorder<TestpassState> recorder(bloc);
    for (const char* text : {"a", "ab", "abc"})
        bloc.add(SearchTestpass{.search = QString::fromUtf8(text)});
    // Stops 200 ms short of the delay, so "abc" is still pending when the next search comes.
    clock.advance(500ms);
    // A fourth letter within the delay replaces the pending search.
    bloc.add(SearchTestpass{.search = QStringLiteral("abcd")});
    // By now 1199 ms have passed since "abc" and 699 ms since "abcd". An empty recorder shows both
    // that the old search was replaced and that the delay was started afresh.
    clock.advance(699ms);
    EXPECT_TRUE(recorder.states().empty());
    // Completes the 700 ms for "abcd", which pins the delay to the millisecond.
    clock.advance(1ms);
    (void)ts::waitFor([&] { return !recorder.states().empty(); });
    EXPECT_EQ(recorder.states(), (TestpassStates{TestpassSearchState{.search = QStringLiteral("abcd")}}));

    // Two letters only cancel a pending search.
    bloc.add(SearchTestpass{.search = QStringLiteral("xyz")});
    // Too short to be searched for, yet it still has to remove "xyz"; otherwise that search would
    // fire in the 800 ms that follow.
    bloc.add(SearchTestpass{.search = QStringLiteral("xy")});
    clock.advance(800ms);
    // The one state is still "abcd"; neither "xyz" nor "xy" was announced.
    EXPECT_EQ(recorder.states().size(), 1U);

    // Blank (or absent) cancels and loads the categories again.
    bloc.add(SearchTestpass{.search = QStringLiteral("pqr")});
    bloc.add(SearchTestpass{.search = QStringLiteral("  ")});
    clock.advance(800ms);
    (void)ts::waitFor([&] { return recorder.states().size() >= 3; });
    // "pqr" is missing although 800 ms went by, so the blank search cancelled it before loading.
    EXPECT_EQ(recorder.states(), (TestpassStates{TestpassSearchState{.search = QStringLiteral("abcd")},
                                                 TestpassCategoriesLoading{}, loadedOf(kTwoCategories)}));
    // A single request for the whole test: only the blank search reached the server, and the
    // searches with text sent no category request.
    EXPECT_EQ(server.requestsTo(u"/testpass/get/get_testseries_exams").size(), 1);
}

} // namespace

// Defined again at global scope for the second bloc's states, between two unnamed namespaces, so
// that GoogleTest can find it.
void PrintTo(const TestPassPurchaseState& state, std::ostream* out)
{
    *out << "TestPassPurchaseState #" << state.index();
    if (const auto* error = std::get_if<TestPassError>(&state))
        *out << " \"" << error->message.toStdString() << '"';
}

namespace {

using TestPassPurchaseStates = std::vector<TestPassPurchaseState>;

// Stored as the cached pass in some rows and served by the API in others, so both ways must lead
// to the same loaded state. The price is text, as are the dates.
const tk::Json kOfferedPass = {{"id", "25"},
                               {"course_name", "Test Pass Pro"},
                               {"price", "1499"},
                               {"start_date", "2026-01-01"},
                               {"end_date", "2027-01-01"},
                               {"expiryDate", "2027-01-01"}};

class TestPassPurchaseBlocTest : public ApiTest {
protected:
    // All rows of the test below share this bloc. That works because each row ends in something
    // other than TestPassLoading, so the next loading state is not dropped as a repeat.
    TestPassPurchaseBloc bloc{NetworkHelper()};
};

TEST_F(TestPassPurchaseBlocTest, TheOfferComesFromTheCacheOrOnAReloadFromTheTestPassApi)
{
    const TestPassPurchaseState loaded = TestPassPurchaseLoaded{.testPass = TestPassData::fromJson(kOfferedPass)};
    // The cached row has no configuration and still loads, so only a reload depends on one. In the
    // row with none on offer a pass is cached, yet the result is no data: a reload does not fall
    // back to the cache. The last row would be served a pass but fails for want of a
    // configuration.
    const struct {
        const char* name;
        bool cachedPass;
        bool cachedConfiguration;
        std::optional<tk::Json> served;
        TestPassPurchaseEvent event;
        TestPassPurchaseStates expected;
    } cases[] = {
        {"nothing cached", false, true, std::nullopt, LoadTestPassPurchase{}, {TestPassLoading{}, TestPassNoData{}}},
        {"cached", true, false, std::nullopt, LoadTestPassPurchase{}, {TestPassLoading{}, loaded}},
        {"reloaded",
         false,
         true,
         testPassReply(tk::Json::array({kOfferedPass})),
         ReloadTestPassPurchase{},
         {TestPassLoading{}, loaded}},
        {"none on offer",
         true,
         true,
         testPassReply(tk::Json::array()),
         ReloadTestPassPurchase{},
         {TestPassLoading{}, TestPassNoData{}}},
        {"no configuration",
         false,
         false,
         testPassReply(tk::Json::array({kOfferedPass})),
         ReloadTestPassPurchase{},
         {TestPassLoading{}, TestPassError{.message = QStringLiteral("no remote configuration is cached")}}},
    };
    // The stored pass, the stored configuration and the one in FlavorConfig are all cleared first,
    // since each would otherwise survive from the row before and decide this one.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        (void)SharedStore::get().remove(local_repo_keys::kTestpass);
        (void)SharedStore::get().remove(local_repo_keys::kConfiguration);
        FlavorConfig::instance().remoteAppConfig.reset();
        if (testCase.cachedPass)
            (void)LocalRepo().setTestpassData(TestPassData::fromJson(kOfferedPass));
        // A default configuration is enough; the reload needs one to be cached, but no particular
        // value in it.
        if (testCase.cachedConfiguration)
            (void)LocalRepo().setConfiguration(ConfigurationModel{});
        // Rows that read the cache register no reply. They stand first in the table, so no pass
        // list from another row is being served yet when they run.
        if (testCase.served)
            server.on("GET", kSubscriptionPath, FakeReply::json(*testCase.served));
        EXPECT_EQ(ts::statesAfter(bloc, {testCase.event}, testCase.expected.size()), testCase.expected);
    }
}

} // namespace
