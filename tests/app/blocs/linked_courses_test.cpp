/*
 * Switches the app between its own API root and that of a linked course, and loads the list of
 * linked courses, all against the fake server. The first test calls the switch functions directly
 * and reads the result from the shared FlavorConfig: the root, the linked course's id and the
 * database address. Because that object outlives each case, its values are set again before every
 * switch and cleared by restoreBaseUrl() after it. The second test points the config at a linked
 * root and checks that the list is still answered from the app's own.
 */
#include "app/blocs/courses/linked_courses/linked_course_switch.h"
#include "app/blocs/courses/linked_courses/linked_courses_bloc.h"

#include "app/config/api_root_switch.h"
#include "app/models/courses/my_course_data.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/firebase_details_reply.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/uncaught_errors.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using ts::FakeReply;

class LinkedCoursesTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // A switch to a linked course asks this path for the course's database. The answer differs
        // from the address each case starts with, so a test can tell whether it arrived.
        server.on("GET", "/api/get/get_client_firebase_details", firebaseDetailsReply(kLinkedDatabase));
    }

    [[nodiscard]] QString linkedRoot() const { return server.url(QStringLiteral("linked/")).toString(); }

    // The root is JSON rather than text so that a case can pass null as well as an enciphered or a
    // plain string.
    static MyCourseData myCourse(const QString& linkedCourseId, const tk::Json& apiUrl)
    {
        tk::Json json = samples::myCourseJson();
        json["linked_course_id"] = linkedCourseId;
        json["api_url"] = apiUrl;
        return MyCourseData::fromJson(json);
    }

    const QString kLinkedDatabase = QStringLiteral("https://linked-db.example/");
};

struct RootCase {
    const char* name;
    // Held as a function so that building the table switches nothing; it runs only after the loop
    // has put the config into its starting state.
    std::function<bool()> open;
    bool opened;
    // The root and linked course expected once the switch has settled; none
    // for the app's own root.
    std::optional<QString> root;
    std::optional<QString> linkedCourseId;
    // True when the linked course's database must arrive. When false, the starting address must be
    // gone if the case opened something, and must be untouched if it did not.
    bool databaseSwitched;
    // Failures sent to the uncaught-error handler.
    int reported;
};

// Every case starts on a linked course that is already open, so that a case
// that must change nothing shows it.
TEST_F(LinkedCoursesTest, TheRootAfterEachSwitchAndRestore)
{
    FlavorConfig& config = FlavorConfig::instance();
    const QString other = server.url(QStringLiteral("other/")).toString();
    // Listed courses hold their root as plain text, while the purchased ones in the table pass
    // theirs enciphered. Of the two incomplete courses one lacks the root and the other the linked
    // id, and both must be refused.
    AllCourseData listed;
    listed.linkedCourseId = "8";
    listed.apiUrl = linkedRoot();
    AllCourseData withoutRoot;
    withoutRoot.linkedCourseId = "8";
    AllCourseData withoutId;
    withoutId.apiUrl = linkedRoot();
    const std::vector<RootCase> cases = {
        {"a purchased linked course switches to its deciphered root",
         [&] { return handleLinkedCourse(myCourse(QStringLiteral("5"), samples::enciphered(linkedRoot()))); }, true,
         linkedRoot(), QStringLiteral("5"), true, 0},
        {"a purchased course without a linked id restores the own root",
         [&] { return handleLinkedCourse(myCourse(QStringLiteral(" "), samples::enciphered(linkedRoot()))); }, true,
         std::nullopt, std::nullopt, false, 0},
        {"a purchased linked course whose root does not decipher opens nothing",
         [&] { return handleLinkedCourse(myCourse(QStringLiteral("5"), "not enciphered")); }, false, other,
         QStringLiteral("1"), false, 1},
        {"a purchased linked course without a root opens nothing",
         [&] { return handleLinkedCourse(myCourse(QStringLiteral("5"), nullptr)); }, false, other, QStringLiteral("1"),
         false, 1},
        {"a listed linked course switches to its root as held", [&] { return switchToLinkedCourse(listed); }, true,
         linkedRoot(), QStringLiteral("8"), true, 0},
        {"a listed course without a root opens nothing", [&] { return switchToLinkedCourse(withoutRoot); }, false,
         other, QStringLiteral("1"), false, 1},
        {"a listed course without a linked id opens nothing", [&] { return switchToLinkedCourse(withoutId); }, false,
         other, QStringLiteral("1"), false, 1},
        {"an https root is required", [] { return switchToLinkedInstitute("http://example.com/api", "8", false); },
         false, other, QStringLiteral("1"), false, 1},
    };
    for (const RootCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        config.baseUrl = other;
        config.currentLinkedCourseId = QStringLiteral("1");
        config.temporaryFirebaseUrl = QStringLiteral("https://other-db.example/");
        server.clearRequests();
        // Built anew in each round, so its count covers this case alone. Each refused case expects
        // exactly one report, and going back to the own root counts as no failure.
        const ts::UncaughtErrors uncaught;
        EXPECT_EQ(testCase.open(), testCase.opened);
        // The root is switched at once; the database follows its answer.
        EXPECT_EQ(config.baseUrl, testCase.root.value_or(apiRoot()));
        EXPECT_EQ(config.currentLinkedCourseId, testCase.linkedCourseId);
        if (testCase.databaseSwitched)
            EXPECT_TRUE(ts::waitFor([&] { return config.temporaryFirebaseUrl == kLinkedDatabase; }));
        else if (testCase.opened)
            EXPECT_FALSE(config.temporaryFirebaseUrl);
        else
            EXPECT_EQ(config.temporaryFirebaseUrl, QStringLiteral("https://other-db.example/"));
        EXPECT_EQ(int(uncaught.count()), testCase.reported);

        // Runs after the refused cases too, so restoring must clear the linked state whether or
        // not the switch before it went through.
        restoreBaseUrl();
        EXPECT_EQ(config.baseUrl, apiRoot());
        EXPECT_FALSE(config.currentLinkedCourseId);
        EXPECT_FALSE(config.temporaryFirebaseUrl);
    }
}

TEST_F(LinkedCoursesTest, TheListIsAskedOfTheOwnRootWhileALinkedCourseIsOpen)
{
    const auto listReply = [](tk::Json data) {
        return FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", std::move(data)}});
    };
    tk::Json course = samples::courseJson();
    course["api_url"] = samples::enciphered(QStringLiteral("https://linked.example.com/api"));
    const struct {
        const char* name;
        FakeReply reply;
        LinkedCoursesState last;
    } cases[] = {
        {"two courses", listReply(tk::Json::array({course, course})),
         LinkedCoursesLoaded{{AllCourseData::fromJson(course), AllCourseData::fromJson(course)}}},
        {"none", listReply(tk::Json::array()), LinkedCoursesNoData{}},
        {"refused", FakeReply::json({{"message", "Server is down"}}, 500),
         LinkedCoursesError{.message = QStringLiteral("Server is down")}},
    };
    // The replies are set under /api/, so a request built on this root would go to a path under
    // linked/ and not get them.
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("linked/")).toString();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", "/api/get/linked_course_list", testCase.reply);
        LinkedCoursesBloc bloc{NetworkHelper()};
        const tk::BlocRecorder<LinkedCoursesState> recorder(bloc);
        bloc.add(LoadLinkedCourses{});
        // The loading state is the one it starts in, so only the outcome comes.
        ASSERT_TRUE(ts::waitFor([&] { return !recorder.states().empty(); }));
        EXPECT_EQ(recorder.states(), (std::vector<LinkedCoursesState>{testCase.last}));
        // One request even for the refused row, so a failure with status 500 is not sent again.
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().query, (ts::QueryItems{{"start", "-1"}}));
    }
}

} // namespace
