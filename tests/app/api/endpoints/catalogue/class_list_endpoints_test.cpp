/*
 * Runs the calls that list a course's contents against a fake server: subjects, topics, concepts,
 * recorded and live classes, timetables, test series and quizzes. As in the other endpoint table,
 * each row pairs a request with a canned reply and a coroutine that shortens the result to a text.
 * One test runs the table through expectRows after clearing the remote configuration, on which one
 * row depends. A second test sets that configuration and checks that the video timetable's query
 * changes with it.
 */
#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"
#include "tests/app/api/endpoints/endpoint_table.h"

#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/course_concept_data.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_recorded_upcoming_data.h"
#include "app/models/courses/course_subject_data.h"
#include "app/models/courses/course_time_table_data.h"
#include "app/models/courses/course_topic_data.h"
#include "app/models/live/course_live_data.h"
#include "app/models/quizzes/quiz_titles_data.h"
#include "app/models/tests/test_series_data.h"

#include <array>

namespace {

using ts::FakeReply;

// The envelope of lists that come without a total. The items are taken by value and moved on, so
// callers can pass temporaries without an extra copy.
tk::Json classList(tk::Json items)
{
    return samples::envelope({"status", "msg", "data", "message"}, std::move(items));
}

// The same keys as classList plus total. The content-list parser fails when total is missing, so
// replies read as content lists have to use this one.
tk::Json pagedList(tk::Json items)
{
    return samples::envelope({"status", "msg", "data", "message", "total"}, std::move(items));
}

// Gives the number of items, a space and the first title, for example "1 Lecture 1". With no items
// the count and the space remain, so the text is "0 " with a trailing space.
QString titles(const QList<CourseRecordData>& items)
{
    return firstOf(items, [](const CourseRecordData& item) { return item.title; });
}

// Several methods fill in or rename nothing, so a row's params are just what the caller passes.
// The last row is the exception: its call is given fewer fields than the request must carry.
const auto kClassListRows = std::to_array<EndpointRow>({
    {.method = "getCourseSubjects",
     .verb = "GET",
     .path = "get/allsubjectfrmlivecourseclass",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}},
     .reply = classList(tk::parseJson(QStringLiteral(
         R"([{"subjectid":"1","subject_name":"Maths","subject_logo":"","sortingparam":"1","is_paid":"0"}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseSubjectData> subjects = co_await NetworkHelper().getCourseSubjects(std::move(params));
         co_return firstOf(subjects, [](const CourseSubjectData& subject) { return subject.subjectName; });
     },
     .expected = "1 Maths"},
    {.method = "getCourseTopics",
     .verb = "GET",
     .path = "get/alltopicfrmlivecourseclass",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"subjectid", "1"}},
     .reply = classList(
         tk::parseJson(QStringLiteral(R"([{"topicid":"2","topic_name":"Algebra","topic_logo":"","sortingparam":3}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseTopicData> topics = co_await NetworkHelper().getCourseTopics(std::move(params));
         // The topic's sortingparam is held as a floating-point number, so the 3 in the reply is
         // read back as "3.0" after the count of 1.
         co_return firstOf(topics, [](const CourseTopicData& topic) { return topic.sortingparam; });
     },
     .expected = "1 3.0"},
    {.method = "getCourseConcepts",
     .verb = "GET",
     .path = "get/allconceptfrmlivecourseclass",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"subjectid", "1"}, {"topicid", "2"}},
     .reply =
         classList(tk::parseJson(QStringLiteral(R"([{"conceptid":"5","concept_name":"Ratios","concept_logo":""}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseConceptData> concepts = co_await NetworkHelper().getCourseConcepts(std::move(params));
         // The trailing underscore is needed because concept is a keyword in C++20.
         co_return firstOf(concepts, [](const CourseConceptData& concept_) { return concept_.conceptName; });
     },
     .expected = "1 Ratios"},
    {.method = "getCourseRecorded without a concept",
     .verb = "GET",
     .path = "get/livecourseclassbycoursesubtopconceptapiv3",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"subjectid", "1"}, {"topicid", "2"}, {"start", "-1"}},
     .reply = pagedList(tk::Json::array({samples::contentItemJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The query names a course, a subject and a topic but no concept, and the request must go
         // out with just these fields and start.
         co_return titles(co_await NetworkHelper().getCourseRecorded(std::move(params)));
     },
     .expected = "1 Lecture 1"},
    {.method = "getCourseLiveUpcoming",
     .verb = "GET",
     .path = "get/live_upcoming_course_classv2",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"start", "-1"}},
     .reply = pagedList({{"upcoming", tk::Json::array({samples::liveClassJson()})}, {"live", tk::Json::array()}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const CourseLiveUpcomingData classes = co_await NetworkHelper().getCourseLiveUpcoming(std::move(params));
         // Here "data" is an object with two lists instead of one list. The text covers both: "1
         // Algebra live" for the upcoming classes, then "0" for the live ones, so mixing up the
         // two lists would fail the row.
         co_return firstOf(classes.upcoming, [](const CourseLiveData& live) { return live.title; }) + u' ' +
             QString::number(classes.live.size());
     },
     .expected = "1 Algebra live 0"},
    {.method = "getCourseRecordedUpcoming",
     .verb = "GET",
     .path = "get/recorded_upcoming_course_classv2",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"start", "0"}},
     .reply = pagedList({{"upcoming", tk::Json::array()}, {"recorded", tk::Json::array({samples::contentItemJson()})}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const CourseRecordedUpcomingData classes =
             co_await NetworkHelper().getCourseRecordedUpcoming(std::move(params));
         // The counterpart of the row above with the empty list first: "0" upcoming, then "1
         // Lecture 1" from the recorded classes. The two lists hold different record types, and
         // titles() accepts only the recorded kind.
         co_return QString::number(classes.upcoming.size()) + u' ' + titles(classes.recorded);
     },
     .expected = "0 1 Lecture 1"},
    {.method = "getPreviousLiveClasses",
     .verb = "GET",
     .path = "get/get_previous_live_videos",
     .carrier = Carrier::query,
     .params = {{"course_id", "12"}, {"start", "0"}, {"folder_wise_course", "1"}, {"userid", "41"}},
     .reply = pagedList(tk::Json::array({samples::contentItemJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // This row and the next use the same endpoint. Here the query is tied to course 12 and a
         // user; the next sends only a start of 20.
         co_return titles(co_await NetworkHelper().getPreviousLiveClasses(std::move(params)));
     },
     .expected = "1 Lecture 1"},
    {.method = "getPreviousLiveClasses of the general list",
     .verb = "GET",
     .path = "get/get_previous_live_videos",
     .carrier = Carrier::query,
     .params = {{"start", "20"}},
     .reply = pagedList(tk::Json::array()),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The list is empty, so the expected text is "0 " and its trailing space must be kept.
         co_return titles(co_await NetworkHelper().getPreviousLiveClasses(std::move(params)));
     },
     .expected = "0 "},
    {.method = "getCourseTimeTable",
     .verb = "GET",
     .path = "get/upcomingcourse_class_by_courseidv2",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"start", "0"}},
     .reply = pagedList(tk::Json::array({samples::timeTableClassJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseTimeTableData> classes = co_await NetworkHelper().getCourseTimeTable(std::move(params));
         co_return firstOf(classes, [](const CourseTimeTableData& item) { return item.title; });
     },
     .expected = "1 Geometry"},
    {.method = "getCourseTestSeries",
     .verb = "GET",
     .path = "get/test_seriesbycourseid",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"start", "-1"}, {"userid", "41"}, {"folder_wise_course", "0"}},
     .reply = samples::envelope({"status", "message", "data"},
                                tk::parseJson(QStringLiteral(R"([{"id":"9","title":"Mock"}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<TestSeriesData> series = co_await NetworkHelper().getCourseTestSeries(std::move(params));
         // The sample has only an id and a title, so the row also shows that a test series parses
         // without any other key.
         co_return firstOf(series, [](const TestSeriesData& item) { return item.title; });
     },
     .expected = "1 Mock"},
    {.method = "getCourseQuiz",
     .verb = "GET",
     .path = "get/quiztitlesbycourse",
     .carrier = Carrier::query,
     .params = {{"courseid", "12"}, {"userid", "41"}},
     .reply = classList(tk::Json::array({samples::quizJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<QuizTitlesData> quizzes = co_await NetworkHelper().getCourseQuiz(std::move(params));
         co_return firstOf(quizzes, [](const QuizTitlesData& quiz) { return quiz.title; });
     },
     .expected = "1 Weekly quiz"},
    {.method = "getVideoTimetable without a remote configuration",
     .verb = "GET",
     .path = "get/purchasedlivecourseclassbytypev2",
     .carrier = Carrier::query,
     .params = {{"userid", "41"}, {"type", "1"}, {"include_free_classes", "0"}},
     .reply = classList(tk::Json::array({samples::liveClassJson()})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // Builds its own query and leaves the row's params unused, because those already contain
         // include_free_classes. Passing just userid and type proves that the method adds the
         // third field, which is "0" when no remote configuration is set.
         tk::Json queries = tk::Json::object();
         queries["userid"] = "41";
         queries["type"] = "1";
         const QList<CourseLiveData> classes = co_await NetworkHelper().getVideoTimetable(std::move(queries));
         co_return firstOf(classes, [](const CourseLiveData& live) { return live.liveStatus; });
     },
     .expected = "1 1"},
});

} // namespace

TEST_F(ApiTest, ClassListEndpointsSendTheirRowsAndReadTheirReplies)
{
    // The configuration sits in an instance shared with other tests, and the getVideoTimetable row
    // expects include_free_classes to be "0". Clearing it here keeps a value set elsewhere from
    // turning that into "1".
    FlavorConfig::instance().remoteAppConfig.reset();
    expectRows(server, kClassListRows);
}

// The opposite of the table's last row: the same two fields go in, but the configured "1" must
// come out as include_free_classes.
TEST_F(ApiTest, TheTimetableIncludesFreeClassesAsTheRemoteConfigurationSays)
{
    // A default-constructed configuration is enough, since just this one setting is changed before
    // it is stored in the shared instance.
    ConfigurationModel configuration;
    configuration.courseRemoteConfig.SHOW_LIVE_FREE_CLASS_IN_TIMETABLE = QStringLiteral("1");
    FlavorConfig::instance().remoteAppConfig = configuration;
    server.on("GET", "/api/get/purchasedlivecourseclassbytypev2", FakeReply::json(classList(tk::Json::array())));
    tk::Json queries = tk::Json::object();
    queries["userid"] = "41";
    queries["type"] = "1";

    // The query object is moved away here and not read again. The reply holds no classes, because
    // this test is about the request.
    EXPECT_TRUE(ts::runTask(NetworkHelper().getVideoTimetable(std::move(queries))).isEmpty());
    // Undone right after the call, since the shared instance outlives this test. The check above
    // is an EXPECT, which does not stop the test, so this line is reached even when that check
    // fails.
    FlavorConfig::instance().remoteAppConfig.reset();
    // Compares the full query, so an additional or missing field fails the test as well as a wrong
    // value.
    EXPECT_EQ(server.requests().front().query,
              ts::QueryItems({{"userid", "41"}, {"type", "1"}, {"include_free_classes", "1"}}));
}
