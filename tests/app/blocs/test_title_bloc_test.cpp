/*
 * Checks how TestTitleBloc turns one request for the tests of a series into a loaded or an error
 * state. The fake server hands out a reply built here, and the same JSON is parsed to make the
 * expected state. The loaded state also carries the test section of the configuration held by the
 * FlavorConfig singleton, which the tests set directly and the fixture clears afterwards. Equality
 * of the load event itself is tested at the end, without a bloc.
 */
#include "app/blocs/test_titles/test_title_bloc.h"

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Has to be visible in the state type's namespace, where GoogleTest looks it up, so it stays
// outside the unnamed namespace.
void PrintTo(const TestTitleError& state, std::ostream* out)
{
    *out << "TestTitleError \"" << state.message.toStdString() << '"';
}

namespace {

using ts::FakeReply;
using TitleStates = std::vector<TestTitleState>;

// Adds to ApiTest only the clean-up of the global configuration that the tests below fill in.
class TestTitleBlocTest : public ApiTest {
protected:
    void TearDown() override
    {
        // FlavorConfig is a process-wide singleton, so a configuration left in it would leak into
        // whichever test runs next and add a test section there.
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }
};

// A record that parses as it stands, so a test can erase one key and know that this alone causes
// the failure. The two dates use different separators, a space and a "T", and the time is in the
// form "30+30".
tk::Json timedTestJson(const char* id)
{
    return {{"id", id},
            {"title", "Mock"},
            {"time", "30+30"},
            {"is_completed", false},
            {"is_test_attempted", true},
            {"date_time", "2024-05-01 10:00:00"},
            {"enddatetime", "2024-05-02T10:00:00"}};
}

// Fills all three lists, because an absent one fails the load, while an empty one such as
// test_subjective here does not.
tk::Json testListReply(tk::Json titles)
{
    return {{"status", 200},
            {"message", "ok"},
            {"test_titles", std::move(titles)},
            {"test_pdf", tk::Json::array({{{"id", "p1"}, {"type", "omr"}}})},
            {"test_subjective", tk::Json::array()}};
}

// Shared by every load in this file; the query expected below has to match its three values.
const LoadTestTitle kLoadSeries7{
    .start = QStringLiteral("-1"), .testSeriesId = QStringLiteral("7"), .subjectId = QStringLiteral("-1")};

TEST_F(TestTitleBlocTest, LoadsTheTestsOfASeriesWithTheConfiguredTestSection)
{
    // The user id is not part of the event; it reaches the query as "userid" from the signed-in
    // user.
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    const tk::Json reply = testListReply(tk::Json::array({timedTestJson("t1"), timedTestJson("t2")}));
    server.on("GET", QStringLiteral("/api/get/test_titleV2"), FakeReply::json(reply));
    ConfigurationModel configuration;
    // A title set by hand makes this section differ from an untouched one, so a loaded state with
    // a default section would not pass.
    configuration.testRemoteConfig.TEST_PDF_TITLE = QStringLiteral("Papers");
    // Without a configuration the state is expected to hold no section at all, rather than a
    // default one.
    const struct {
        const char* name;
        std::optional<ConfigurationModel> configuration;
        std::optional<TestRemoteConfig> section;
    } cases[] = {
        {"no configuration", std::nullopt, std::nullopt},
        {"a configuration", configuration, configuration.testRemoteConfig},
    };
    for (const auto& [name, held, section] : cases) {
        SCOPED_TRACE(name);
        server.clearRequests();
        // Set before the bloc exists and before the event is sent, so the value is in place
        // whenever the bloc reads it.
        FlavorConfig::instance().remoteAppConfig = held;
        TestTitleBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {kLoadSeries7}, 2),
                  (TitleStates{TestTitleLoading{}, TestTitleLoaded{.response = TestTitleResponseModel::fromJson(reply),
                                                                   .testRemoteConfig = section}}));
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query,
                  (ts::QueryItems{{"start", "-1"}, {"testseriesid", "7"}, {"userid", "41"}, {"subject_id", "-1"}}));
    }
}

TEST_F(TestTitleBlocTest, OneBadTestOrAFailedRequestFailsTheWholeLoad)
{
    // The flag is removed from the second test only, so the error has to name index 1, and the
    // valid first test must not be shown on its own.
    tk::Json missingFlag = timedTestJson("t2");
    missingFlag.erase("is_test_attempted");
    tk::Json noList = testListReply(tk::Json::array());
    noList.erase("test_subjective");
    // The reply answered with 201 has a complete body and still fails, so the HTTP status decides
    // before the contents do. Its message begins with a space, which is part of the expected text.
    const struct {
        const char* name;
        FakeReply reply;
        QString message;
    } cases[] = {
        {"a test without is_test_attempted",
         FakeReply::json(testListReply(tk::Json::array({timedTestJson("t1"), missingFlag}))),
         QStringLiteral(R"("test_titles[1].is_test_attempted": missing (expected a boolean))")},
        {"no subjective list", FakeReply::json(noList),
         QStringLiteral(R"("test_subjective": missing (expected a list))")},
        {"refused", FakeReply::json({{"status", 500}, {"message", "Server is down"}}, 500),
         QStringLiteral("Server is down")},
        {"answered 201", FakeReply::json(testListReply(tk::Json::array()), 201), QStringLiteral(" Created")},
    };
    for (const auto& [name, reply, message] : cases) {
        SCOPED_TRACE(name);
        server.on("GET", QStringLiteral("/api/get/test_titleV2"), reply);
        // A new bloc per reply keeps the error of one row from being the current state of the
        // next.
        TestTitleBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {kLoadSeries7}, 2),
                  (TitleStates{TestTitleLoading{}, TestTitleError{.message = message}}));
    }
    // Three empty lists are a loaded state.
    server.on("GET", QStringLiteral("/api/get/test_titleV2"),
              FakeReply::json({{"status", 200},
                               {"message", "ok"},
                               {"test_titles", tk::Json::array()},
                               {"test_pdf", tk::Json::array()},
                               {"test_subjective", tk::Json::array()}}));
    TestTitleBloc bloc{NetworkHelper()};
    const TitleStates states = ts::statesAfter(bloc, {kLoadSeries7}, 2);
    // Stops the test here if a state is missing, since back() on an empty vector is undefined.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::get<TestTitleLoaded>(states.back()).response.testTitles.isEmpty());
}

TEST(LoadTestTitle, EventsOfTheSameSeriesAndSubjectAreEqual)
{
    // The start is left out of the comparison: "-1" and "0" make equal events when series and
    // subject agree, while another subject makes them unequal.
    EXPECT_EQ(kLoadSeries7, (LoadTestTitle{.start = QStringLiteral("0"),
                                           .testSeriesId = QStringLiteral("7"),
                                           .subjectId = QStringLiteral("-1")}));
    EXPECT_NE(kLoadSeries7, (LoadTestTitle{.start = QStringLiteral("-1"),
                                           .testSeriesId = QStringLiteral("7"),
                                           .subjectId = QStringLiteral("3")}));
}

} // namespace
