// The workshop list and session controllers on the loopback fake.

#include "app/blocs/workshop/work_shop_session_bloc.h"
#include "app/blocs/workshop/workshop_bloc.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ts::FakeReply;

// A complete record with the id and price as text and the recurring flag as a number. Tests spoil
// a copy of it to get a bad one.
tk::Json workshopJson(const char* id)
{
    return {{"id", id},
            {"title", "Strategy"},
            {"start_date", "2026-12-20 18:00:00"},
            {"end_date", "2026-12-20 19:30:00"},
            {"price", "499"},
            {"is_recurring", 1}};
}

// The id is the same for each session, so the title is what tells them apart.
tk::Json sessionJson(const char* title)
{
    return {{"id", 1},
            {"title", title},
            {"start_datetime", "2026-12-16 17:00:00"},
            {"end_datetime", "2026-12-16 17:45:00"},
            {"allow_join", 1}};
}

// Wraps the data in a body that reports success. The HTTP status is set separately, which lets a
// case pair this body with a 201.
tk::Json reply(tk::Json data)
{
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
}

// False for any state but the error, and otherwise a search for part of the message, so the
// wording around the text may change without breaking a test.
bool carries(const WorkshopState& state, const char* text)
{
    const auto* error = std::get_if<WorkShopErrorState>(&state);
    return error && error->message.contains(QLatin1StringView(text));
}

class WorkshopBlocsTest : public ApiTest {};

TEST_F(WorkshopBlocsTest, TheListEndsInItsOutcomeState)
{
    // The spoiled workshop follows a good one in its case, so the error shows that one bad record
    // fails the whole list and is not skipped.
    tk::Json withoutStart = workshopJson("2");
    withoutStart["start_date"] = nullptr;
    // Each outcome is a function because the cases look at different things: the kind of state,
    // the records or part of the message.
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const WorkshopState&)> outcome;
    } cases[] = {
        {"workshops", FakeReply::json(reply(tk::Json::array({workshopJson("1"), workshopJson("2")}))),
         [](const WorkshopState& state) {
             const auto* loaded = std::get_if<WorkshopsLoadedState>(&state);
             return loaded && loaded->workshops->size() == 2 && loaded->workshops->at(1).id == u"2";
         }},
        {"an empty list", FakeReply::json(reply(tk::Json::array())),
         [](const WorkshopState& state) { return std::holds_alternative<WorkshopNoDataState>(state); }},
        {"no list", FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", nullptr}}),
         [](const WorkshopState& state) { return std::holds_alternative<WorkshopNoDataState>(state); }},
        {"a workshop without a start", FakeReply::json(reply(tk::Json::array({workshopJson("1"), withoutStart}))),
         [](const WorkshopState& state) { return carries(state, "start_date"); }},
        {"a bare 201", FakeReply::json(reply(tk::Json::array()), 201),
         [](const WorkshopState& state) { return std::holds_alternative<WorkShopErrorState>(state); }},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const WorkshopState& state) { return carries(state, "Server is down"); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Replaces the reply of the case before; each case also gets a new bloc, so no state is
        // carried over.
        server.on("GET", "/api/Workshops/listWorkshops", testCase.reply);
        WorkshopBloc bloc{NetworkHelper()};
        const std::vector<WorkshopState> states = ts::statesAfter(bloc, {FetchWorkShopEvent{}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), WorkshopState(WorkshopLoadingState{}));
        // The 201 case has the same body as the empty list, which would end in the no-data state.
        // The HTTP status alone turns it into an error.
        EXPECT_TRUE(testCase.outcome(states.back()));
    }
}

// Two answers with equal contents are still two states: the loaded state
// compares its records by identity, as a rebuild must show fresh records.
TEST_F(WorkshopBlocsTest, ARepeatedLoadIsDeliveredAgain)
{
    server.on("GET", "/api/Workshops/listWorkshops", FakeReply::json(reply(tk::Json::array({workshopJson("1")}))));
    WorkshopBloc bloc{NetworkHelper()};
    (void)ts::statesAfter(bloc, {FetchWorkShopEvent{}}, 2);
    // Asks the same bloc again and gets the same reply. The result holds only the states of this
    // second run, loading and loaded.
    const std::vector<WorkshopState> again = ts::statesAfter(bloc, {FetchWorkShopEvent{}}, 2);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<WorkshopsLoadedState>(again.back()));
}

TEST_F(WorkshopBlocsTest, SessionsEndInTheirOutcomeWithoutALoadingState)
{
    // One handler serves the three cases and picks its answer by the first query value: "empty"
    // and "null" give those kinds of data, and any other id, such as "7", gives two sessions.
    server.on("GET", "/api/Workshops/listWorkshopSessions", [](const ts::RecordedRequest& request) {
        const QString id = request.query.value(0).second;
        if (id == u"empty")
            return FakeReply::json(reply(tk::Json::array()));
        if (id == u"null")
            return FakeReply::json(reply(nullptr));
        return FakeReply::json(reply(tk::Json::array({sessionJson("One"), sessionJson("Two")})));
    });
    const struct {
        const char* workshopId;
        std::function<bool(const WorkShopSessionState&)> outcome;
    } cases[] = {
        {"7",
         [](const WorkShopSessionState& state) {
             const auto* loaded = std::get_if<WorkShopSessionLoadedState>(&state);
             return loaded && loaded->sessions->size() == 2;
         }},
        {"empty",
         [](const WorkShopSessionState& state) { return std::holds_alternative<WorkShopSessionNoDataState>(state); }},
        {"null",
         [](const WorkShopSessionState& state) {
             const auto* error = std::get_if<WorkShopSessionErrorState>(&state);
             return error && error->message.contains(u"data");
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.workshopId);
        // Needed for the checks at the end of the loop, which expect exactly one request and read
        // the first one recorded.
        server.clearRequests();
        WorkShopSessionBloc bloc{NetworkHelper()};
        // One state is expected, not two as for the list, because the session bloc goes straight
        // to its outcome.
        const std::vector<WorkShopSessionState> states =
            ts::statesAfter(bloc, {FetchWorkShopSessionEvent{QString::fromLatin1(testCase.workshopId)}}, 1);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_TRUE(testCase.outcome(states.front()));
        ASSERT_EQ(server.requestCount(), 1);
        // The whole query is compared, so an added parameter fails the test as much as a wrong id.
        EXPECT_EQ(server.requests().front().query,
                  (ts::QueryItems{{"workshopId", QString::fromLatin1(testCase.workshopId)}}));
    }
}

// The sessions of the workshop opened last may come back first: each answer
// is shown as it comes, so the later answer is what stays.
TEST_F(WorkshopBlocsTest, SessionFetchesAnsweredOutOfOrderLeaveTheLaterAnswer)
{
    server.on("GET", "/api/Workshops/listWorkshopSessions", [](const ts::RecordedRequest& request) {
        const QString id = request.query.value(0).second;
        // The title records which workshop was asked for: id 1 gives "First" and any other id
        // "Second". The answer for id 1 is held back by 80 ms so that it arrives last.
        FakeReply answer = FakeReply::json(reply(tk::Json::array({sessionJson(id == u"1" ? "First" : "Second")})));
        return id == u"1" ? answer.delayedBy(std::chrono::milliseconds(80)) : answer;
    });
    WorkShopSessionBloc bloc{NetworkHelper()};
    // Both events go in together, so the second request is sent while the first is still waiting.
    // Run one after the other, the answers could not overtake each other.
    const std::vector<WorkShopSessionState> states =
        ts::statesAfter(bloc, {FetchWorkShopSessionEvent{"1"}, FetchWorkShopSessionEvent{"2"}}, 2);
    ASSERT_EQ(states.size(), 2u);
    // Any other state, or a session without a title, gives an empty text, so the comparison fails
    // instead of following a null pointer.
    const auto titleOf = [](const WorkShopSessionState& state) {
        const auto* loaded = std::get_if<WorkShopSessionLoadedState>(&state);
        return loaded ? loaded->sessions->front().title.value_or(QString()) : QString();
    };
    // The states follow the order of arrival: workshop 2 at once, then workshop 1 after its delay,
    // although 1 was asked for first.
    EXPECT_EQ(titleOf(states[0]), u"Second");
    EXPECT_EQ(titleOf(states[1]), u"First");
}

} // namespace
