/*
 * Sends events to the purchased course bloc while a fake server answers, then compares the states
 * that come out and the requests that went in. The larger tests are tables: each case sets its
 * reply, gets a fresh bloc through statesAfter, and checks states before requests. The server and
 * the process-wide FlavorConfig outlive a single case, so requests are cleared and the
 * configuration is set again before each event. Expected models are parsed from the same samples
 * the server sends.
 */
#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"

#include "app/models/configuration/configuration_model.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/wait.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchasedCourseError and outside the anonymous one below. A failed comparison then shows the
// message instead of raw bytes.
void PrintTo(const PurchasedCourseError& state, std::ostream* out)
{
    *out << "PurchasedCourseError \"" << state.message.toStdString() << '"';
}

namespace {

using ts::FakeReply;
using PurchasedCourseStates = std::vector<PurchasedCourseState>;

class PurchasedCourseBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // FlavorConfig is one instance for the whole process. A configuration left over from
        // elsewhere could hide the past classes and change the outcome of a test.
        FlavorConfig::instance().remoteAppConfig.reset();
        // The id 41 is the userid that the test series, quiz and course-scoped previous live
        // queries are expected to carry.
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }
    void TearDown() override
    {
        // Runs even when a fatal assertion ended the test early, so the configuration stored by
        // the live and upcoming test does not outlast it.
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }

    // Sends `event` and waits until `count` states have come, and a little
    // more for anything that should not.
    PurchasedCourseStates statesAfter(const PurchasedCourseEvent& event, std::size_t count)
    {
        // A new bloc for each call keeps the states of one case out of the next.
        PurchasedCourseBloc bloc{NetworkHelper()};
        // Attached before the event is added, so that the first loading state is recorded too.
        // Being declared after the bloc, it is also destroyed before it.
        const tk::BlocRecorder<PurchasedCourseState> recorder(bloc);
        // The results of both waits below are dropped on purpose. If the count is not reached, the
        // list comes back short and the caller's comparison fails; the second wait has a condition
        // that is never true, so it runs its full 50 ms and gives a surplus state time to appear.
        bloc.add(event);
        (void)ts::waitFor([&recorder, count] { return recorder.states().size() >= count; });
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));
        return recorder.states();
    }
};

// Puts `data` into the envelope shared by the replies here. Only `data` differs between cases; it
// is taken by value and moved in, so the constants passed to it stay unchanged.
tk::Json purchasedEnvelope(tk::Json data)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", "ok"}, {"total", 0}};
}

// The flag is_paid is text, the form the subject model accepts. The failing case below changes
// this one field.
const tk::Json kSubjects = tk::parseJson(QStringLiteral(
    R"([{"subjectid":"3","subject_name":"Physics","subject_logo":"p.png","sortingparam":"1","is_paid":"1"}])"));
// The sorting parameter is a number here and text in the subject above; each model is parsed from
// its own form.
const tk::Json kTopics =
    tk::parseJson(QStringLiteral(R"([{"topicid":"9","topic_name":"Optics","topic_logo":"o.png","sortingparam":2}])"));
// For the live and upcoming endpoints `data` is an object with two lists, not a list itself.
const tk::Json kNoLive = tk::parseJson(QStringLiteral(R"({"upcoming":[],"live":[]})"));

// Parsed from the same sample that recordedJson() serves, so a comparison tests what the bloc
// passes on and not how single fields are read.
QList<CourseRecordData> recordedClasses()
{
    return {CourseRecordData::fromJson(samples::contentItemJson())};
}

tk::Json recordedJson()
{
    return tk::Json::array({samples::contentItemJson()});
}

// One row of the table below. The size of `states` is also the number of states to wait for, and
// `sent` is the whole query, so an extra field fails a case just as a missing one does.
struct PurchasedCourseCase {
    const char* name;
    PurchasedCourseEvent event;
    const char* path;
    FakeReply reply;
    ts::QueryItems sent;
    PurchasedCourseStates states;
};

TEST_F(PurchasedCourseBlocTest, EachLoadSendsItsQueryAndEndsInItsStates)
{
    // The declared return type turns the error into the state variant, so it can stand in a list
    // beside the other states.
    const auto error = [](const char* text) -> PurchasedCourseState {
        return PurchasedCourseError{.message = QString::fromUtf8(text)};
    };
    // Differs from kSubjects in one place: is_paid is the integer 1 instead of the text "1". The
    // error names that place as data[0].is_paid, and the list is not delivered.
    tk::Json badSubjects = kSubjects;
    badSubjects[0]["is_paid"] = 1;
    // Empty answers are not all treated alike. Subjects, recorded classes, timetable, test series
    // and quizzes have a state of their own for nothing found, while recorded and upcoming
    // together count as loaded. Previous live emits no loading state, so its cases wait for one
    // state: without a course, an empty page at start 0 means there is no data, but at start 20 it
    // is a loaded page that adds nothing. For a single course even the empty page at start 0 is
    // loaded.
    const std::vector<PurchasedCourseCase> cases = {
        {"subjects",
         LoadCourseSubjects{.courseId = QStringLiteral("12")},
         "/api/get/allsubjectfrmlivecourseclass",
         FakeReply::json(purchasedEnvelope(kSubjects)),
         {{"courseid", "12"}},
         {SubjectsLoading{}, SubjectsLoaded{{CourseSubjectData::fromJson(kSubjects[0])}}}},
        {"no subjects",
         LoadCourseSubjects{.courseId = QStringLiteral("12")},
         "/api/get/allsubjectfrmlivecourseclass",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"courseid", "12"}},
         {SubjectsLoading{}, NoSubjects{}}},
        {"a subject with a number flag fails the list",
         LoadCourseSubjects{.courseId = QStringLiteral("12")},
         "/api/get/allsubjectfrmlivecourseclass",
         FakeReply::json(purchasedEnvelope(badSubjects)),
         {{"courseid", "12"}},
         {SubjectsLoading{}, error(R"("data[0].is_paid": expected a string, got an integer)")}},
        {"topics",
         LoadCourseTopics{.courseId = QStringLiteral("12"), .subjectId = QStringLiteral("3")},
         "/api/get/alltopicfrmlivecourseclass",
         FakeReply::json(purchasedEnvelope(kTopics)),
         {{"courseid", "12"}, {"subjectid", "3"}},
         {TopicsLoading{}, TopicsLoaded{{CourseTopicData::fromJson(kTopics[0])}}}},
        {"topics refused",
         LoadCourseTopics{.courseId = QStringLiteral("12"), .subjectId = QStringLiteral("3")},
         "/api/get/alltopicfrmlivecourseclass",
         FakeReply::json({{"message", "Server is down"}}, 500),
         {{"courseid", "12"}, {"subjectid", "3"}},
         {TopicsLoading{}, error("Server is down")}},
        {"recorded classes of a topic: no concept field",
         LoadCourseRecorded{
             .courseId = QStringLiteral("12"), .subjectId = QStringLiteral("3"), .topicId = QStringLiteral("9")},
         "/api/get/livecourseclassbycoursesubtopconceptapiv3",
         FakeReply::json(purchasedEnvelope(recordedJson())),
         {{"courseid", "12"}, {"subjectid", "3"}, {"topicid", "9"}, {"start", "-1"}},
         {RecordedLoading{}, RecordedLoaded{recordedClasses()}}},
        {"recorded classes of a concept",
         LoadCourseRecorded{.courseId = QStringLiteral("12"),
                            .subjectId = QStringLiteral("3"),
                            .topicId = QStringLiteral("9"),
                            .conceptId = QStringLiteral("4")},
         "/api/get/livecourseclassbycoursesubtopconceptapiv3",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"courseid", "12"}, {"subjectid", "3"}, {"topicid", "9"}, {"start", "-1"}, {"conceptid", "4"}},
         {RecordedLoading{}, NoRecorded{}}},
        {"timetable",
         LoadCourseTimeTable{.start = QStringLiteral("0"), .courseId = QStringLiteral("12")},
         "/api/get/upcomingcourse_class_by_courseidv2",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"courseid", "12"}, {"start", "0"}},
         {CourseTimetableLoading{}, NoCourseTimetable{}}},
        {"test series of a folder course",
         LoadCourseTestSeries{.start = QStringLiteral("-1"), .courseId = QStringLiteral("12"), .isFolderCourse = true},
         "/api/get/test_seriesbycourseid",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"courseid", "12"}, {"start", "-1"}, {"userid", "41"}, {"folder_wise_course", "1"}},
         {CourseTestSeriesLoading{}, NoCourseTestSeries{}}},
        {"quizzes",
         LoadCourseQuiz{.courseId = QStringLiteral("12")},
         "/api/get/quiztitlesbycourse",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"courseid", "12"}, {"userid", "41"}},
         {CourseQuizLoading{}, NoCourseQuiz{}}},
        {"recorded and upcoming, both empty, is still loaded",
         LoadCourseRecordedUpcoming{.start = QStringLiteral("0"), .courseId = QStringLiteral("12")},
         "/api/get/recorded_upcoming_course_classv2",
         FakeReply::json(purchasedEnvelope(tk::parseJson(QStringLiteral(R"({"upcoming":[],"recorded":[]})")))),
         {{"courseid", "12"}, {"start", "0"}},
         {CourseRecordedUpcomingLoading{}, CourseRecordedUpcomingLoaded{}}},
        {"previous live of every course, empty first page",
         LoadCoursePreviousLive{.start = QStringLiteral("0")},
         "/api/get/get_previous_live_videos",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"start", "0"}},
         {NoPreviousLiveData{}}},
        {"previous live of every course, empty later page",
         LoadCoursePreviousLive{.start = QStringLiteral("20")},
         "/api/get/get_previous_live_videos",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"start", "20"}},
         {PreviousLiveLoaded{}}},
        {"previous live of the course, empty",
         LoadCoursePreviousLive{.start = QStringLiteral("0"), .courseId = QStringLiteral("12"), .isCourseScoped = true},
         "/api/get/get_previous_live_videos",
         FakeReply::json(purchasedEnvelope(tk::Json::array())),
         {{"course_id", "12"}, {"start", "0"}, {"folder_wise_course", "0"}, {"userid", "41"}},
         {PreviousLiveLoaded{}}},
    };
    for (const PurchasedCourseCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Requests pile up on the server from case to case; uncleared, the count of one expected
        // below would fail from the second case on.
        server.clearRequests();
        // Several cases share a path, so the reply given here has to take the place of the one
        // before.
        server.on("GET", QString::fromUtf8(testCase.path), testCase.reply);
        EXPECT_EQ(statesAfter(testCase.event, testCase.states.size()), testCase.states);
        // A fatal check, because front() below needs an element. The count is also one for the
        // reply with status 500, so a refusal is not tried again.
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().path, QString::fromUtf8(testCase.path));
        EXPECT_EQ(server.requests().front().query, testCase.sent);
    }
}

struct LiveUpcomingCase {
    const char* name;
    LoadCourseLiveUpcoming event;
    // The `data` of the past-class reply, a plain list.
    tk::Json previous;
    // Stored as HIDE_PREVIOUS_LIVE, "1" for true and "0" for false.
    bool hidePrevious;
    // The paths asked, in order.
    QStringList paths;
    PurchasedCourseStates states;
};

// Two answers are joined into one final state: first the live and upcoming classes, then the past
// ones. A folder course takes the first part from another endpoint, or skips that request when the
// event already carries the classes.
TEST_F(PurchasedCourseBlocTest, LiveAndUpcomingAsksForThePastClassesToo)
{
    // Both endpoints for the first step answer with empty lists throughout, so the outcomes differ
    // only through the past classes, the configuration and the event.
    server.on("GET", QStringLiteral("/api/get/live_upcoming_course_classv2"),
              FakeReply::json(purchasedEnvelope(kNoLive)));
    server.on("GET", QStringLiteral("/api/get/course_contents_by_live_status"),
              FakeReply::json(purchasedEnvelope(kNoLive)));
    const QString previousPath = QStringLiteral("/api/get/get_previous_live_videos");
    // Hiding the past classes does not save their request: the same two paths are asked. The
    // outcome is then loaded with empty lists and not NoLiveUpcoming, which comes only when the
    // past-class reply itself was empty.
    const std::vector<LiveUpcomingCase> cases = {
        {"nothing at all",
         {.start = QStringLiteral("-1"), .courseId = QStringLiteral("12")},
         tk::Json::array(),
         false,
         {QStringLiteral("/api/get/live_upcoming_course_classv2"), previousPath},
         {LiveUpcomingLoading{}, NoLiveUpcoming{}}},
        {"only past classes",
         {.start = QStringLiteral("-1"), .courseId = QStringLiteral("12")},
         recordedJson(),
         false,
         {QStringLiteral("/api/get/live_upcoming_course_classv2"), previousPath},
         {LiveUpcomingLoading{}, LiveUpcomingLoaded{.previousLive = recordedClasses()}}},
        {"only past classes, hidden by the configuration: loaded, all empty",
         {.start = QStringLiteral("-1"), .courseId = QStringLiteral("12")},
         recordedJson(),
         true,
         {QStringLiteral("/api/get/live_upcoming_course_classv2"), previousPath},
         {LiveUpcomingLoading{}, LiveUpcomingLoaded{}}},
        {"a folder course asks by live status",
         {.start = QStringLiteral("-1"), .courseId = QStringLiteral("12"), .isFolderCourse = true},
         recordedJson(),
         false,
         {QStringLiteral("/api/get/course_contents_by_live_status"), previousPath},
         {LiveUpcomingLoading{}, LiveUpcomingLoaded{.previousLive = recordedClasses()}}},
        {"a folder course with its classes carried asks only for the past ones",
         {.start = QStringLiteral("-1"),
          .courseId = QStringLiteral("12"),
          .isFolderCourse = true,
          .liveUpcomingData = CourseLiveUpcomingData{}},
         recordedJson(),
         false,
         {previousPath},
         {LiveUpcomingLoading{}, LiveUpcomingLoaded{.previousLive = recordedClasses()}}},
    };
    for (const LiveUpcomingCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", previousPath, FakeReply::json(purchasedEnvelope(testCase.previous)));
        ConfigurationModel configuration;
        configuration.courseRemoteConfig.HIDE_PREVIOUS_LIVE =
            testCase.hidePrevious ? QStringLiteral("1") : QStringLiteral("0");
        // Stored before statesAfter makes the bloc, so the flag is in place whenever the bloc
        // reads it.
        FlavorConfig::instance().remoteAppConfig = configuration;
        EXPECT_EQ(statesAfter(testCase.event, testCase.states.size()), testCase.states);
        QStringList paths;
        for (const ts::RecordedRequest& request : server.requests())
            paths.append(request.path);
        EXPECT_EQ(paths, testCase.paths);
        const ts::RecordedRequest previous = server.requests().back();
        // The past classes are asked from start 0 although the event says -1, so the event's start
        // is not passed on. The folder flag does follow the event.
        EXPECT_EQ(previous.query, (ts::QueryItems{{"course_id", "12"},
                                                  {"start", "0"},
                                                  {"folder_wise_course", testCase.event.isFolderCourse ? "1" : "0"},
                                                  {"userid", "41"}}));
    }
}

// Only the second request is dropped; the first is answered normally. Its result is still not
// shown, because the error takes the place of the joined state.
TEST_F(PurchasedCourseBlocTest, AFailedPastClassRequestShowsNothingOfTheLiveClasses)
{
    server.on("GET", QStringLiteral("/api/get/live_upcoming_course_classv2"),
              FakeReply::json(purchasedEnvelope(kNoLive)));
    server.on("GET", QStringLiteral("/api/get/get_previous_live_videos"), FakeReply::drop());
    const PurchasedCourseStates states =
        statesAfter(LoadCourseLiveUpcoming{.start = QStringLiteral("-1"), .courseId = QStringLiteral("12")}, 2);
    // Fatal, so that the indexes 0 and 1 below exist.
    ASSERT_EQ(states.size(), 2U);
    EXPECT_EQ(states[0], PurchasedCourseState(LiveUpcomingLoading{}));
    // Checks the kind of state only and leaves the message open.
    EXPECT_TRUE(std::holds_alternative<PurchasedCourseError>(states[1]));
}

} // namespace
