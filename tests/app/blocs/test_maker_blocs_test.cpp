// The test maker's series and section controllers on the loopback fake.

#include "app/blocs/test_maker_home/test_maker_home_bloc.h"
#include "app/blocs/test_maker_sections/test_maker_sections_bloc.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

const char* const kSections = "/api/Test_maker/test_section";

// The reply shape that both controllers read. The envelope is checked too: the series list ends in
// an error without msg, and a sections page does without message.
tk::Json envelope(tk::Json data)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", "ok"}};
}

// The id is text on purpose; a numeric one is refused, as a case below shows.
tk::Json seriesJson(const char* id, const char* name)
{
    return {{"id", id}, {"name", name}, {"logo", "https://cdn.example.com/logo.png"}};
}

// maxQuestions is a Json value and not a string, so that a test can pass the number 30 where the
// controller expects the text "30".
tk::Json sectionJson(const std::string& id, tk::Json maxQuestions = "30")
{
    return {{"section_id", id},
            {"section_image_link", ""},
            {"section_title", "Section " + id},
            {"max_questions", std::move(maxQuestions)}};
}

// A page of `count` sections numbered from `first`.
tk::Json sectionPage(int first, int count)
{
    // The ids carry the running number: first 3 and count 2 give s3 and s4.
    tk::Json sections = tk::Json::array();
    for (int i = first; i < first + count; ++i)
        sections.push_back(sectionJson("s" + std::to_string(i)));
    return envelope(sections);
}

QStringList idsOf(const QList<TestMakerSectionEntry>& sections)
{
    QStringList ids;
    for (const TestMakerSectionEntry& section : sections)
        ids.append(section->sectionId);
    return ids;
}

// Gives the tests a fake sections endpoint that answers by offset, and a helper that runs one page
// load and checks its shape.
class TestMakerBlocsTest : public ApiTest {
protected:
    // Serves the pages of `pages` by their start offset; other offsets fail.
    void servePages(std::map<QString, FakeReply> pages)
    {
        // The handler takes over the map, so the pages stay available for as long as it is
        // registered.
        server.on("GET", kSections, [pages = std::move(pages)](const ts::RecordedRequest& request) {
            const auto page = pages.find(request.queryValue(u"start").value_or(QString()));
            // This is also how a test makes one page fail: with pages at 0, 3 and 5, a request for
            // start 4 gets the 500.
            return page == pages.end() ? FakeReply::json({{"message", "Server is down"}}, 500) : page->second;
        });
    }

    // Offsets in the order the requests arrived, so a repeated or skipped page shows up.
    [[nodiscard]] QStringList startsAsked() const
    {
        QStringList starts;
        for (const ts::RecordedRequest& request : server.requestsTo(u"/api/Test_maker/test_section"))
            starts.append(request.queryValue(u"start").value_or(QString()));
        return starts;
    }

    // The sections bloc after `event`, once its page came.
    TestMakerSectionsState pageAfter(TestMakerSectionsBloc& bloc, const char* start, const char* ids = "9,7")
    {
        // Two states are expected, loading and then the outcome. statesAfter listens a moment
        // longer, so a surplus state makes the size 3 and fails the check below.
        const std::vector<TestMakerSectionsState> states = ts::statesAfter(
            bloc,
            {LoadTestMakerSections{.start = QString::fromLatin1(start), .testSeriesIds = QString::fromLatin1(ids)}}, 2);
        EXPECT_EQ(states.size(), 2u);
        EXPECT_TRUE(std::holds_alternative<TestMakerSectionsLoading>(states.front()));
        return states.back();
    }
};

TEST_F(TestMakerBlocsTest, TheSeriesListEndsInItsOutcomeState)
{
    // Each broken reply is a valid one with a single change, so the error can come from nothing
    // else.
    tk::Json withoutMsg = envelope(tk::Json::array({seriesJson("7", "SSC")}));
    withoutMsg.erase("msg");
    tk::Json withoutLogo = envelope(tk::Json::array({seriesJson("7", "SSC")}));
    withoutLogo["data"][0].erase("logo");
    tk::Json numericId = envelope(tk::Json::array({seriesJson("7", "SSC")}));
    numericId["data"][0]["id"] = 7;
    // The outcome functions look at the last state only; the loading state before it is the same
    // in all cases and is checked in the loop.
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const TestMakerHomeState&)> outcome;
    } cases[] = {
        {"two series, in the server's order",
         FakeReply::json(envelope(tk::Json::array({seriesJson("9", "Banking"), seriesJson("7", "SSC")}))),
         [](const TestMakerHomeState& state) {
             // get_if gives null for another state, and the chain then stops before anything is
             // read through it.
             const auto* loaded = std::get_if<TestMakerTestSeriesLoaded>(&state);
             return loaded && loaded->series.size() == 2 && loaded->series[0]->id == u"9" &&
                    loaded->series[1]->name == u"SSC";
         }},
        {"an empty list", FakeReply::json(envelope(tk::Json::array())),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeNoData>(state); }},
        {"a status that is not inspected", FakeReply::json([] {
             tk::Json reply = envelope(tk::Json::array({seriesJson("7", "SSC")}));
             // Only the field in the body says 500, and the list must load all the same. The
             // server failure further down sets the HTTP status instead, and that one ends in an
             // error.
             reply["status"] = 500;
             return reply;
         }()),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerTestSeriesLoaded>(state); }},
        {"no msg", FakeReply::json(withoutMsg),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeError>(state); }},
        {"a series without a logo", FakeReply::json(withoutLogo),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeError>(state); }},
        {"a numeric id", FakeReply::json(numericId),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeError>(state); }},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeError>(state); }},
        {"a dropped connection", FakeReply::drop(),
         [](const TestMakerHomeState& state) { return std::holds_alternative<TestMakerHomeError>(state); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", "/api/Test_maker/get_test_series", testCase.reply);
        // A new bloc for each case, so no list or state of the case before can affect the outcome.
        TestMakerHomeBloc bloc{NetworkHelper()};
        const std::vector<TestMakerHomeState> states = ts::statesAfter(bloc, {LoadTestSeriesEvent{}}, 2);
        // Stops the test here if a state is missing, since front and back need a filled list.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), TestMakerHomeState(TestMakerHomeLoading{}));
        EXPECT_TRUE(testCase.outcome(states.back()));
        // A dropped GET is sent once more by the network stack.
        ASSERT_GE(server.requestCount(), 1);
        // The series list is asked for without any parameters.
        EXPECT_TRUE(server.requests().front().query.isEmpty());
    }
}

// Pages add to the list, keeping the records already loaded (a choice is the
// record itself); a failed later page keeps the list and asks to be tried
// again; an empty page ends paging.
TEST_F(TestMakerBlocsTest, SectionPagesAddUpUntilAnEmptyOne)
{
    // Each key is the number of sections held before that page: 0, then 3, then 3 + 2 = 5.
    servePages({{"0", FakeReply::json(sectionPage(0, 3))},
                {"3", FakeReply::json(sectionPage(3, 2))},
                {"5", FakeReply::json(envelope(tk::Json::array()))}});
    TestMakerSectionsBloc bloc{NetworkHelper()};

    const TestMakerSectionsState first = pageAfter(bloc, "0");
    const auto* firstPage = std::get_if<TestMakerSectionsLoaded>(&first);
    ASSERT_TRUE(firstPage);
    EXPECT_EQ(idsOf(firstPage->sections), QStringList({"s0", "s1", "s2"}));
    EXPECT_TRUE(firstPage->hasMore);
    const TestMakerSectionEntry chosen = firstPage->sections[1];

    const TestMakerSectionsState second = pageAfter(bloc, "3");
    const auto* secondPage = std::get_if<TestMakerSectionsLoaded>(&second);
    ASSERT_TRUE(secondPage);
    EXPECT_EQ(idsOf(secondPage->sections), QStringList({"s0", "s1", "s2", "s3", "s4"}));
    EXPECT_TRUE(secondPage->sections.contains(chosen)) << "a later page keeps the records loaded before";
    // The state and the bloc's own data must show the same list.
    EXPECT_EQ(secondPage->sections, bloc.data());

    // No page is served at 4, so this load gets a 500. With sections already held the outcome is a
    // loaded state and not an error, unlike the same failure on a first page.
    const TestMakerSectionsState failed = pageAfter(bloc, "4");
    const auto* kept = std::get_if<TestMakerSectionsLoaded>(&failed);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->sections, secondPage->sections);
    EXPECT_TRUE(kept->hasMore) << "the failed page is asked for again";

    // The empty page changes hasMore alone: the five sections stay, and the state is not the
    // no-data one that an empty first page gives.
    const TestMakerSectionsState last = pageAfter(bloc, "5");
    const auto* ended = std::get_if<TestMakerSectionsLoaded>(&last);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->sections.size(), 5);
    EXPECT_FALSE(ended->hasMore);

    // The 4 appears once, so the bloc doesn't repeat a failed page by itself.
    EXPECT_EQ(startsAsked(), QStringList({"0", "3", "4", "5"}));
    // The series ids go out as one parameter, exactly as the event gave them, and on every page.
    for (const ts::RecordedRequest& request : server.requestsTo(u"/api/Test_maker/test_section"))
        EXPECT_EQ(request.queryValue(u"test_series_id"), QStringLiteral("9,7"));
}

TEST_F(TestMakerBlocsTest, AFirstPageEndsInItsOutcomeState)
{
    // With no sections held there is nothing to fall back on, so an empty page ends in no data and
    // a failed or malformed one in an error.
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const TestMakerSectionsState&)> outcome;
    } cases[] = {
        {"no sections", FakeReply::json(envelope(tk::Json::array())),
         [](const TestMakerSectionsState& state) { return std::holds_alternative<TestMakerSectionsNoData>(state); }},
        {"a numeric max_questions", FakeReply::json(envelope(tk::Json::array({sectionJson("s1", 30)}))),
         [](const TestMakerSectionsState& state) { return std::holds_alternative<TestMakerSectionsError>(state); }},
        {"no message", FakeReply::json([] {
             tk::Json reply = sectionPage(0, 1);
             // The section itself stays valid, so the missing key alone causes the error.
             reply.erase("message");
             return reply;
         }()),
         [](const TestMakerSectionsState& state) { return std::holds_alternative<TestMakerSectionsError>(state); }},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const TestMakerSectionsState& state) { return std::holds_alternative<TestMakerSectionsError>(state); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", kSections, testCase.reply);
        // Must be new for each case: a bloc that already held sections would keep them instead of
        // ending in these states.
        TestMakerSectionsBloc bloc{NetworkHelper()};
        EXPECT_TRUE(testCase.outcome(pageAfter(bloc, "0")));
    }
}

// A new visit starts from the first page: the sections of the earlier one
// go, and a page of the earlier visit that comes late is not added.
TEST_F(TestMakerBlocsTest, ANewVisitShowsItsFirstReplyAlone)
{
    // The first visit's reply is held back by 400 ms and the second's is not, so the replies come
    // in the opposite order to the requests.
    server.on("GET", kSections, [](const ts::RecordedRequest& request) {
        if (request.queryValue(u"test_series_id") == u"7")
            return FakeReply::json(sectionPage(0, 3)).delayedBy(400ms);
        // Numbering from 10 keeps these ids apart from s0 to s2 of the other visit.
        return FakeReply::json(sectionPage(10, 2));
    });
    TestMakerSectionsBloc bloc{NetworkHelper()};
    const tk::BlocRecorder<TestMakerSectionsState> recorder(bloc);
    bloc.add(LoadTestMakerSections{.start = QStringLiteral("0"), .testSeriesIds = QStringLiteral("7")});
    // The first request must have reached the server before the second visit begins, or there
    // would be no late page to test.
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() == 1; }));
    bloc.add(LoadTestMakerSections{.start = QStringLiteral("0"), .testSeriesIds = QStringLiteral("11")});
    // The pause that follows lasts 800 ms, twice the delay of the first reply, so the late page
    // has come in before the list is checked.
    ASSERT_TRUE(ts::waitFor([&] { return std::holds_alternative<TestMakerSectionsLoaded>(bloc.state()); }));
    (void)ts::waitFor([] { return false; }, 800ms);

    const auto* loaded = std::get_if<TestMakerSectionsLoaded>(&bloc.state());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(idsOf(loaded->sections), QStringList({"s10", "s11"}));
    // The bloc's data is checked as well as its state: a late page added there without an emit
    // would otherwise surface with the next page.
    EXPECT_EQ(idsOf(bloc.data()), QStringList({"s10", "s11"}));
    EXPECT_EQ(recorder.states().back(), bloc.state()) << "the late page emitted nothing after the new visit";
    // The new visit sends one request of its own, and the late reply leads to no further one.
    EXPECT_EQ(server.requestCount(), 2);
}

} // namespace
