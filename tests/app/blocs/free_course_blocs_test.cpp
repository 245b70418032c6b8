// The free-class catalogue's controllers and the free course list on the
// loopback fake: every load's states, strict-parse failures, the fixed
// "start" and overlapping loads answered out of order.

#include "app/blocs/free_courses/free_course_subject_bloc.h"
#include "app/blocs/free_courses/free_courses_bloc.h"
#include "app/blocs/free_paid_course/free_paid_course_bloc.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/courses/course_samples.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ts::FakeReply;

// The count is passed as JSON, not as an int, so a row can send one of the wrong type:
// examJson("1", "3") gives the text "3" where a number is expected.
tk::Json examJson(const char* id, tk::Json totalVideos = 4)
{
    return {{"id", id},        {"exam_name", "JEE"},  {"exam_category", "Engineering"},
            {"exam_logo", ""}, {"sortingparam", "1"}, {"totalvideos", std::move(totalVideos)}};
}

// Leaves out strtotime, which a live class may lack, and ypdf_link2, which recordedJson adds on
// top of these fields.
tk::Json liveJson(const char* id)
{
    return {{"id", id},
            {"Title", "Kinematics"},
            {"material_type", "VIDEO"},
            {"file_link", ""},
            {"thumbnail", ""},
            {"live_status", "1"},
            {"exam_id", "41"},
            {"subject", "1"},
            {"topic", "2"},
            {"concept", ""},
            {"section", ""},
            {"date_and_time", ""},
            {"download_link", ""},
            {"recording_schedule", ""},
            {"ypdf_link", ""},
            {"save_flag", "0"}};
}

tk::Json recordedJson(const char* id)
{
    tk::Json json = liveJson(id);
    json["ypdf_link2"] = "";
    return json;
}

tk::Json topicJson(const char* id)
{
    return {{"topicid", id}, {"topicname", "Motion"}, {"topiclogo", ""}, {"sortingparam", "1"}};
}

// The envelope of every list but the exams'.
tk::Json classReply(tk::Json data, bool withTotal = true)
{
    // total is added separately so that a test can leave it out; a recorded list without it fails
    // its load.
    tk::Json reply = {{"status", 200}, {"msg", "ok"}, {"data", std::move(data)}, {"message", "ok"}};
    if (withTotal)
        reply["total"] = 1;
    return reply;
}

// Has neither msg nor total. It also serves the free course list, which loads without them just as
// the exam list does.
tk::Json examReply(tk::Json data)
{
    return {{"message", "ok"}, {"status", 200}, {"data", std::move(data)}};
}

// Works for each of the state variants tested here: an alternative with no message member counts
// as not being an error.
template<typename State>
bool isError(const State& state, const char* containing)
{
    return std::visit(
        [containing](const auto& value) {
            // The requires test is settled at compile time for each alternative, so message is
            // never looked up in a state that has none; a plain if would not compile.
            if constexpr (requires { value.message; })
                return value.message.contains(QLatin1StringView(containing));
            return false;
        },
        state);
}

class FreeCourseBlocsTest : public ApiTest {};

// The exam list's outcomes, one answer each: what the loading state is
// followed by.
TEST_F(FreeCourseBlocsTest, TheExamListEndsInItsOutcomeState)
{
    // The text count fails the entire list instead of dropping the one exam, and the error must
    // name the offending key.
    const struct {
        const char* name;
        FakeReply reply;
        std::function<bool(const FreeCoursesState&)> outcome;
    } cases[] = {
        {"exams", FakeReply::json(examReply(tk::Json::array({examJson("1"), examJson("2", 0)}))),
         [](const FreeCoursesState& state) {
             const auto* loaded = std::get_if<ExamListLoaded>(&state);
             // Zero is a valid video count: the second exam stays in the list and keeps its 0.
             return loaded && loaded->exams->size() == 2 && loaded->exams->at(1).totalvideos == 0;
         }},
        {"no exams", FakeReply::json(examReply(tk::Json::array())),
         [](const FreeCoursesState& state) { return std::holds_alternative<NoExamList>(state); }},
        {"a video count as text", FakeReply::json(examReply(tk::Json::array({examJson("1", "3")}))),
         [](const FreeCoursesState& state) { return isError(state, "totalvideos"); }},
        {"a server failure", FakeReply::json({{"message", "Server is down"}}, 500),
         [](const FreeCoursesState& state) { return state == FreeCoursesState(FreeCoursesError{"Server is down"}); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/examslist", testCase.reply);
        FreeCoursesBloc bloc{NetworkHelper()};
        const std::vector<FreeCoursesState> states = ts::statesAfter(bloc, {LoadExamList{}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states.front(), FreeCoursesState(ExamListLoading{}));
        EXPECT_TRUE(testCase.outcome(states.back()));
    }
}

// Each envelope's own rules: both "msg" and "message" where the list is not
// the exams', "total" on the class lists, "ypdf_link2" on recorded classes
// only, "strtotime" optional.
TEST_F(FreeCourseBlocsTest, StrictEnvelopesFailTheirLoadWithTheKeysName)
{
    tk::Json liveWithNullTime = liveJson("7");
    liveWithNullTime["strtotime"] = nullptr;
    tk::Json recordedWithoutSecondPdf = recordedJson("8");
    // This key sits inside a row, not in the envelope, so the case shows that one incomplete class
    // fails the complete load.
    recordedWithoutSecondPdf.erase("ypdf_link2");
    tk::Json topicsWithoutMsg = classReply(tk::Json::array({topicJson("3")}), false);
    topicsWithoutMsg.erase("msg");
    const struct {
        const char* name;
        const char* path;
        FakeReply reply;
        FreeCourseSubjectEvent event;
        // Empty: the list loads.
        const char* errorKey;
    } cases[] = {
        {"topics without msg", "/api/get/youtubeclasstopicapi", FakeReply::json(topicsWithoutMsg),
         LoadFreeCourseTopics{"41", "1"}, "msg"},
        {"recorded without total", "/api/get/youtubeclassbyexamsubtopconceptapiv2",
         FakeReply::json(classReply(tk::Json::array({recordedJson("8")}), false)),
         LoadFreeCourseRecorded{"41", "1", "2"}, "total"},
        {"recorded without its second PDF", "/api/get/youtubeclassbyexamsubtopconceptapiv2",
         FakeReply::json(classReply(tk::Json::array({recordedWithoutSecondPdf}))),
         LoadFreeCourseRecorded{"41", "1", "2"}, "ypdf_link2"},
        {"recorded", "/api/get/youtubeclassbyexamsubtopconceptapiv2",
         FakeReply::json(classReply(tk::Json::array({recordedJson("8")}))), LoadFreeCourseRecorded{"41", "1", "2"}, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", testCase.path, testCase.reply);
        FreeCourseSubjectBloc bloc{NetworkHelper()};
        const std::vector<FreeCourseSubjectState> states = ts::statesAfter(bloc, {testCase.event}, 2);
        ASSERT_EQ(states.size(), 2u);
        // Tests the first character, since the pointer itself is never null. The other branch
        // expects recorded classes, so a new row that loads another kind of list needs its own
        // check.
        if (*testCase.errorKey)
            EXPECT_TRUE(isError(states.back(), testCase.errorKey));
        else
            EXPECT_TRUE(std::holds_alternative<FreeCourseRecordedLoaded>(states.back()));
    }
    // A live class never needs the second PDF and may leave its time out or null.
    server.on("GET", "/api/get/live_upcoming_free_course_classv2",
              FakeReply::json(classReply(tk::Json::array({liveJson("6"), liveWithNullTime}))));
    // The live lists belong to the other controller, so this case cannot be a row of the table
    // above, whose events are all for FreeCourseSubjectBloc.
    FreeCoursesBloc live{NetworkHelper()};
    const std::vector<FreeCoursesState> states = ts::statesAfter(live, {LoadFreeCourseLiveUpcoming{"0", "41"}}, 2);
    ASSERT_EQ(states.size(), 2u);
    const auto* loaded = std::get_if<FreeCoursesLiveUpcomingLoaded>(&states.back());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->classes->size(), 2);
}

// Every load sends its own query fields; the recorded classes always start
// at "-1" whatever the screen asked.
TEST_F(FreeCourseBlocsTest, EachLoadSendsItsQueryFields)
{
    // One empty class list, with both msg and total present, answers every path, so no load needs
    // a reply of its own.
    server.setFallback([](const ts::RecordedRequest&) { return FakeReply::json(classReply(tk::Json::array())); });
    FreeCoursesBloc catalogue{NetworkHelper()};
    (void)ts::statesAfter(
        catalogue,
        {LoadFreeCourseSubject{"41"}, LoadFreeCourseLiveClasses{"0", "41", "1"}, LoadFreeCourseLiveUpcoming{"0", "41"}},
        3);
    FreeCourseSubjectBloc subject{NetworkHelper()};
    (void)ts::statesAfter(subject, {LoadFreeCourseTopics{"41", "5"}, LoadFreeCourseRecorded{"41", "5", "9"}}, 2);
    // Gives an empty query when the path was never asked, so a load that sends nothing shows up as
    // a mismatch; front() on an empty list would be undefined.
    const auto queryOf = [this](const char* path) {
        const QList<ts::RecordedRequest> requests = server.requestsTo(QString::fromLatin1(path));
        return requests.isEmpty() ? ts::QueryItems{} : requests.front().query;
    };
    EXPECT_EQ(queryOf("/api/get/youtubeclassstudyapi"), (ts::QueryItems{{"examid", "41"}}));
    EXPECT_EQ(queryOf("/api/get/youtubeclassbyexamandtypev2"),
              (ts::QueryItems{{"start", "0"}, {"examid", "41"}, {"type", "1"}}));
    EXPECT_EQ(queryOf("/api/get/live_upcoming_free_course_classv2"),
              (ts::QueryItems{{"start", "0"}, {"examid", "41"}}));
    EXPECT_EQ(queryOf("/api/get/youtubeclasstopicapi"), (ts::QueryItems{{"subjectid", "5"}, {"examid", "41"}}));
    // Complete queries are compared, so an extra field fails as well as a missing one. The event
    // names exam 41, subject 5 and topic 9 in that order, and has no start of its own.
    EXPECT_EQ(queryOf("/api/get/youtubeclassbyexamsubtopconceptapiv2"),
              (ts::QueryItems{{"subjectid", "5"}, {"examid", "41"}, {"topicid", "9"}, {"start", "-1"}}));
}

// The two live tabs share one controller: the load that finishes last
// decides what both show, even when it was sent first.
TEST_F(FreeCourseBlocsTest, OverlappingLiveLoadsLeaveTheLastAnswer)
{
    // The first load's answer is held back for 80 ms and the second's is not, which turns the
    // order of finishing around.
    server.on("GET", "/api/get/youtubeclassbyexamandtypev2",
              FakeReply::json(classReply(tk::Json::array({liveJson("1")}))).delayedBy(std::chrono::milliseconds(80)));
    server.on("GET", "/api/get/live_upcoming_free_course_classv2", FakeReply::json(classReply(tk::Json::array())));
    FreeCoursesBloc bloc{NetworkHelper()};
    // Four states, because each load gives a loading state and a result. Both loading states come
    // before either answer, so the second load neither cancels the first nor waits for it.
    const std::vector<FreeCoursesState> states =
        ts::statesAfter(bloc, {LoadFreeCourseLiveClasses{"0", "41", "1"}, LoadFreeCourseLiveUpcoming{"0", "41"}}, 4);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], FreeCoursesState(FreeCoursesLiveClassesLoading{}));
    EXPECT_EQ(states[1], FreeCoursesState(FreeCoursesLiveUpcomingLoading{}));
    EXPECT_EQ(states[2], FreeCoursesState(NoFreeCoursesLiveUpcoming{}));
    // The older request's answer ends up as the final state. A controller that dropped the results
    // of superseded loads would stop at the empty upcoming list.
    EXPECT_TRUE(std::holds_alternative<FreeCoursesLiveClassesLoaded>(states[3]));
}

TEST_F(FreeCourseBlocsTest, TheFreeCourseListEndsInItsOutcomeState)
{
    // The same object feeds the reply and, through AllCourseData::fromJson, the expected state, so
    // the course is compared whole without listing its fields here.
    const tk::Json course = samples::courseJson();
    const struct {
        const char* name;
        FakeReply reply;
        FreePaidCourseState outcome;
    } cases[] = {
        {"courses", FakeReply::json(examReply(tk::Json::array({course}))),
         FreePaidCourseLoaded{{AllCourseData::fromJson(course)}}},
        {"none", FakeReply::json(examReply(tk::Json::array())), FreePaidCourseNoData{}},
        {"refused", FakeReply::json({{"message", "Server is down"}}, 500), FreePaidCourseError{"Server is down"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/freecourselist", testCase.reply);
        FreePaidCourseBloc bloc{NetworkHelper()};
        // Comparing the whole vector covers the count, the loading state and the outcome at once.
        // It copes with a wrong count, so no fatal size check has to come first.
        EXPECT_EQ(ts::statesAfter(bloc, {LoadFreePaidCourse{}}, 2),
                  (std::vector<FreePaidCourseState>{FreePaidCourseLoading{}, testCase.outcome}));
    }
    // A status as text fails the envelope's type rule.
    server.on("GET", "/api/get/freecourselist",
              FakeReply::json({{"message", "ok"}, {"status", "200"}, {"data", tk::Json::array()}}));
    // Kept out of the table, which compares exact states; here it is enough that the message
    // contains the key's name.
    FreePaidCourseBloc bloc{NetworkHelper()};
    const std::vector<FreePaidCourseState> states = ts::statesAfter(bloc, {LoadFreePaidCourse{}}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(isError(states.back(), "status"));
}

} // namespace
