/*
 * Drives the attempt bloc against the fake server and checks the states it emits for a load, a
 * failed request and a reattempt. A load emits a loading state and then one outcome: loaded, no
 * data or error, each carrying the test id. That id matters in the last test, where several
 * SubjectiveAttemptOfTest objects share one bloc and each must pick out the states of its own
 * test. Expected responses are decoded from the same JSON helper that feeds the server.
 */
#include "app/blocs/subjective_test_attempt/subjective_test_attempt_bloc.h"
#include "app/screens/subjective_test/subjective_attempt_of_test.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "tests/support/wait.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

// Stands at global scope with the state type, since GoogleTest looks for PrintTo by
// argument-dependent lookup.
void PrintTo(const SubjectiveTestAttemptError& state, std::ostream* out)
{
    *out << "SubjectiveTestAttemptError \"" << state.message.toStdString() << '"';
}

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;
using AttemptStates = std::vector<SubjectiveTestAttemptState>;

const QString kAttemptPath = QStringLiteral("/api/get/getsubjectivetestattempt");

// The ids and marks are texts while rank is a number; the table below relies on this when it sends
// rank as "3" and expects an error.
tk::Json attemptResultJson(const char* testId)
{
    return {{"id", "r1"},
            {"user_id", "41"},
            {"test_id", testId},
            {"marks_obtained", "38"},
            {"attempt_datetime", "2026-03-01 10:15:00"},
            {"result_datetime", "2026-03-02 09:00:00"},
            {"rank", 3}};
}

tk::Json resultWith(const char* key, tk::Json value)
{
    tk::Json result = attemptResultJson("8");
    // A discarded value serves as the signal to drop the key, which differs from sending null:
    // null would leave the key in place.
    if (value.is_discarded())
        result.erase(key);
    else
        result[key] = std::move(value);
    return {{"result", result}};
}

// Uses the same decoder as production code, so a match shows that the bloc passes the decoded
// response on unchanged.
SubjectiveTestAttemptResponse responseOf(const char* testId)
{
    return SubjectiveTestAttemptResponse::fromJson({{"result", attemptResultJson(testId)}});
}

class SubjectiveAttemptBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The user id given here is the "41" that the load test expects in the query.
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }
};

TEST_F(SubjectiveAttemptBlocTest, AnAttemptLoadsAsAResultOrAsNoneAndAnUnreadableReplyFails)
{
    const QString id = QStringLiteral("8");
    // The line between no data and error: a reply with no result to read is no data, and so is a
    // 201 even though its body holds a full result. A result that is present but cannot be
    // decoded, or a body that is not JSON, is an error.
    const struct {
        const char* name;
        FakeReply reply;
        SubjectiveTestAttemptState expected;
    } cases[] = {
        {"a result", FakeReply::json({{"result", attemptResultJson("8")}}),
         SubjectiveTestAttemptLoaded{.testId = id, .response = responseOf("8")}},
        {"an empty body", FakeReply::empty(200), SubjectiveTestAttemptNoData{.testId = id}},
        {"a null result", FakeReply::json({{"result", nullptr}}), SubjectiveTestAttemptNoData{.testId = id}},
        {"no result key", FakeReply::json({{"status", 200}}), SubjectiveTestAttemptNoData{.testId = id}},
        {"another 2xx status", FakeReply::json({{"result", attemptResultJson("8")}}, 201),
         SubjectiveTestAttemptNoData{.testId = id}},
        // The failure's own text is the reader's; the screens show a fixed one.
        {"a result without its id", FakeReply::json(resultWith("id", tk::Json(tk::Json::value_t::discarded))),
         SubjectiveTestAttemptError{.testId = id}},
        {"a result without its result date",
         FakeReply::json(resultWith("result_datetime", tk::Json(tk::Json::value_t::discarded))),
         SubjectiveTestAttemptError{.testId = id}},
        {"a rank sent as text", FakeReply::json(resultWith("rank", "3")), SubjectiveTestAttemptError{.testId = id}},
        {"a result that is a list", FakeReply::json({{"result", tk::Json::array()}}),
         SubjectiveTestAttemptError{.testId = id}},
        {"a body that is not JSON", FakeReply::text("<html>"), SubjectiveTestAttemptError{.testId = id}},
    };
    for (const auto& [name, reply, expected] : cases) {
        SCOPED_TRACE(name);
        // The server is shared by all cases, so old requests are cleared for the count of one
        // below to hold.
        server.clearRequests();
        server.on("GET", kAttemptPath, reply);
        // A new bloc for each case, so no state of the case before can leak into the two that are
        // collected.
        SubjectiveTestAttemptBloc bloc{NetworkHelper()};
        AttemptStates states = ts::statesAfter(bloc, {LoadSubjectiveTestAttemptEvent{.testId = id}}, 2);
        // Must be an ASSERT: the lines below index both states and would run past the end of a
        // shorter list.
        ASSERT_EQ(states.size(), 2U);
        EXPECT_EQ(states[0], SubjectiveTestAttemptState(SubjectiveTestAttemptLoading{.testId = id}));
        // The message only has to be non-empty. It is then cleared so that the state equals the
        // expected error, which is built without one.
        if (auto* failed = std::get_if<SubjectiveTestAttemptError>(&states[1])) {
            EXPECT_FALSE(failed->message.isEmpty());
            failed->message.clear();
        }
        EXPECT_EQ(states[1], expected);
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query, (ts::QueryItems{{"userid", "41"}, {"test_id", "8"}}));
        EXPECT_EQ(server.requests().front().header("language"), "en");
    }
}

TEST_F(SubjectiveAttemptBlocTest, AFailedRequestEndsInTheErrorState)
{
    server.on("GET", kAttemptPath, FakeReply::json({{"status", 500}, {"message", "Server is down"}}, 500));
    SubjectiveTestAttemptBloc bloc{NetworkHelper()};
    const AttemptStates states =
        ts::statesAfter(bloc, {LoadSubjectiveTestAttemptEvent{.testId = QStringLiteral("8")}}, 2);
    ASSERT_EQ(states.size(), 2U);
    // Checks the kind of state alone and leaves the message text open.
    EXPECT_TRUE(std::holds_alternative<SubjectiveTestAttemptError>(states[1]));
}

TEST_F(SubjectiveAttemptBlocTest, AReattemptShowsTheSameSubmissionWithTheFlagOnWithoutARequest)
{
    SubjectiveTestAttemptBloc bloc{NetworkHelper()};
    const SubjectiveTestAttemptResponse shown = responseOf("8");
    const QString id = QStringLiteral("8");
    // The response comes from the event itself, so the bloc needs no fetch, yet it still emits the
    // loading state first. The reattempt flag is what sets this apart from an ordinary load.
    EXPECT_EQ(ts::statesAfter(bloc, {ReattemptSubjectiveTestEvent{.testId = id, .response = shown}}, 2),
              (AttemptStates{SubjectiveTestAttemptLoading{.testId = id},
                             SubjectiveTestAttemptLoaded{.testId = id, .response = shown, .reattempt = true}}));
    EXPECT_EQ(server.requestCount(), 0);
}

// Two screens' loads in flight at once: the controller keeps whichever
// finished last, and each screen keeps its own test's answer.
TEST_F(SubjectiveAttemptBlocTest, OverlappingLoadsOfTwoTestsReachOnlyTheirOwnScreens)
{
    // The reply depends on the test id in the query. The 300 ms delay makes the answer to the load
    // sent first arrive last, so the two finish in reverse order.
    server.on("GET", kAttemptPath, [](const ts::RecordedRequest& request) {
        const QString test = request.queryValue(u"test_id").value_or(QString());
        // The first test's answer comes after the second's.
        return test == u"8" ? FakeReply::json({{"result", attemptResultJson("8")}}).delayedBy(300ms)
                            : FakeReply::json({{"result", nullptr}});
    });
    // Declared before the objects that use it, so it is destroyed after them.
    SubjectiveTestAttemptBloc bloc{NetworkHelper()};
    SubjectiveAttemptOfTest first(bloc, QStringLiteral("8"));
    SubjectiveAttemptOfTest second(bloc, QStringLiteral("9"));
    first.load();
    second.load();
    // Waits for the slower answer; by then the second test's reply should have been handled as
    // well.
    ASSERT_TRUE(
        ts::waitFor([&] { return std::holds_alternative<SubjectiveTestAttemptLoaded>(first.state().value()); }));
    EXPECT_EQ(second.state().value(),
              SubjectiveTestAttemptState(SubjectiveTestAttemptNoData{.testId = QStringLiteral("9")}));
    // The bloc now holds the first test's state, so the second object's answer above must have
    // been kept by that object itself.
    EXPECT_EQ(bloc.state(), first.state().value());
    // A screen opened later starts from nothing, whatever the controller holds.
    SubjectiveAttemptOfTest third(bloc, QStringLiteral("10"));
    EXPECT_TRUE(std::holds_alternative<SubjectiveTestAttemptsInitial>(third.state().value()));
}

} // namespace
