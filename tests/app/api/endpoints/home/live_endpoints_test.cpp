/*
 * The file checks the live-class, webinar, help-chat and free-course calls of NetworkHelper
 * against sample replies. Each table row pairs a request with the reply the fake server gives and
 * the text the result must come down to. A row's `call` builds its own NetworkHelper, awaits one
 * method and reduces the result to a QString, so methods with different result types share one
 * table. The single test at the end passes the whole table to expectRows. Because the table is
 * built before the tests run, its rows cannot hold the running server's address.
 */
#include "tests/app/api/endpoints/endpoint_table.h"
#include "tests/app/api/endpoints/home/home_samples.h"

#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/live/course_live_data.h"

#include <array>

namespace {

// `Json::array` states outright that a list is wanted. With plain braces around one value,
// nlohmann/json may give either a copy of that value or a list of one, depending on the compiler.
tk::Json listOfOne(tk::Json item)
{
    return tk::Json::array({std::move(item)});
}

// This gives the getFreeCoursesRecorded row the common free-class sample with `ypdf_link2` set to
// the empty text. The live and upcoming rows use the sample without this change.
tk::Json recordedClassJson()
{
    tk::Json item = samples::freeClassJson("Recorded algebra");
    item["ypdf_link2"] = "";
    return item;
}

// A help-chat notice: no room, course or folder members.
const tk::Json kHelpChatNotice =
    samples::json(R"({"message":{"topic":"admins_5","data":{"body":"Hello","itemid":"41","notification_title":"Asha",)"
                  R"("title":"Asha","itemtype":"CHAT","url":"","image":"","topic_url":"/topics/admins_5",)"
                  R"("notification_id":"1700000000123"}}})");

// `std::to_array` takes the length from the rows, so adding one needs no count to be changed.
// Designated initializers must follow the member order of EndpointRow, which is why
// `.afterCreated` comes after `.expected`.
const auto kLiveRows = std::to_array<EndpointRow>({
    {.method = "getLiveVideoDetails",
     .verb = "POST",
     .path = "get/live_video_details",
     .carrier = Carrier::query,
     .params = {{"stream_id", "171"}},
     .reply = {{"status", 200}, {"data", samples::liveClassJson()}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // `params` is taken by value, so it lives in the coroutine's own frame and stays valid
         // while the call is suspended. A reference could outlive the caller's object.
         co_return tk::dartText((co_await NetworkHelper().getLiveVideoDetails(std::move(params))).title);
     },
     .expected = "Live algebra"},
    {.method = "authenticateWebinarId",
     .verb = "POST",
     .path = "Livepush/get_schedule_id_by_meetingid",
     .carrier = Carrier::json,
     .params = {{"meeting_id", ""}, {"stream_id", "171"}},
     .reply = {{"status", 200}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The reply holds only a status, so the row compares the result itself, in text form. The
         // `afterCreated` text is that same body written as a Dart map after a space:
         // {"status":200} becomes " {status: 200}".
         co_return tk::dartText(co_await NetworkHelper().authenticateWebinarId(std::move(params)));
     },
     .expected = "true",
     .afterCreated = " {status: 200}"},
    {.method = "sendAdminNotification",
     .verb = "POST",
     .path = "post/sendAdminNotification",
     .carrier = Carrier::json,
     .params = kHelpChatNotice,
     .reply = {{"status", 200}, {"message", "Notification sent"}},
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The method already yields a text, the reply's `message`, so it is returned without
         // dartText.
         co_return co_await NetworkHelper().sendAdminNotification(std::move(params));
     },
     .expected = "Notification sent"},
    {.method = "getFreeExam",
     .verb = "GET",
     .path = "get/examslist",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"message", "status", "data"}, listOfOne(samples::freeExamJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // In "1 12" the 1 is the number of exams in the reply and the 12 is the first exam's
         // `totalvideos`.
         co_return firstOf(co_await NetworkHelper().getFreeExam(std::move(params)),
                           [](const FreeCoursesExamData& exam) { return exam.totalvideos; });
     },
     .expected = "1 12"},
    {.method = "getFreeCoursesSubject",
     .verb = "GET",
     .path = "get/youtubeclassstudyapi",
     .carrier = Carrier::query,
     .params = {{"examid", "181"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, listOfOne(samples::freeSubjectJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesSubject(std::move(params)),
                           [](const FreeCourseSubjectData& subject) { return subject.subjectname; });
     },
     .expected = "1 Maths"},
    {.method = "getFreeCoursesTopics",
     .verb = "GET",
     .path = "get/youtubeclasstopicapi",
     .carrier = Carrier::query,
     .params = {{"subjectid", "191"}, {"examid", "181"}},
     .reply = samples::envelope({"status", "msg", "data", "message"}, listOfOne(samples::freeTopicJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesTopics(std::move(params)),
                           [](const FreeCourseTopicData& topic) { return topic.topicname; });
     },
     .expected = "1 Algebra"},
    {.method = "getFreeCoursesRecorded",
     .verb = "GET",
     .path = "get/youtubeclassbyexamsubtopconceptapiv2",
     .carrier = Carrier::query,
     .params = {{"subjectid", "191"}, {"examid", "181"}, {"topicid", "201"}, {"start", "-1"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"}, listOfOne(recordedClassJson())),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The envelope derives `total` from the data: a list of one gives 1, while `msg` and
         // `message` both become "Success". The expected text therefore depends only on the record
         // count and the first title.
         co_return firstOf(co_await NetworkHelper().getFreeCoursesRecorded(std::move(params)),
                           [](const FreeCourseRecordedData& video) { return video.title; });
     },
     .expected = "1 Recorded algebra"},
    {.method = "getFreeCoursesLive",
     .verb = "GET",
     .path = "get/youtubeclassbyexamandtypev2",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"examid", "181"}, {"type", "1"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"},
                                listOfOne(samples::freeClassJson("Live now"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // This row and the next read the same record type from different paths. Their titles,
         // "Live now" and "Upcoming", tell the two replies apart in a failure.
         co_return firstOf(co_await NetworkHelper().getFreeCoursesLive(std::move(params)),
                           [](const FreeCourseLiveUpcomingData& video) { return video.title; });
     },
     .expected = "1 Live now"},
    {.method = "getFreeCoursesLiveUpcoming",
     .verb = "GET",
     .path = "get/live_upcoming_free_course_classv2",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"examid", "181"}},
     .reply = samples::envelope({"status", "msg", "data", "message", "total"},
                                listOfOne(samples::freeClassJson("Upcoming"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesLiveUpcoming(std::move(params)),
                           [](const FreeCourseLiveUpcomingData& video) { return video.title; });
     },
     .expected = "1 Upcoming"},
});

} // namespace

// A further endpoint of this group needs only a new row, not a new test.
TEST_F(ApiTest, LiveAndFreeClassEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kLiveRows);
}
