#include "tests/app/api/endpoints/home/endpoint_rows.h"
#include "tests/app/api/endpoints/home/home_samples.h"

#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/courses/free_course_subject_data.h"
#include "app/models/courses/free_course_topic_data.h"
#include "app/models/courses/free_courses_exam_data.h"
#include "app/models/live/course_live_data.h"

#include <array>

namespace {

tk::Json one(tk::Json item)
{
    return tk::Json::array({std::move(item)});
}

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

const auto kRows = std::to_array<EndpointRow>({
    {"getLiveVideoDetails",
     "POST",
     "get/live_video_details",
     Carrier::query,
     {{"stream_id", "171"}},
     {},
     {{"status", 200}, {"data", samples::liveClassJson()}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText((co_await NetworkHelper().getLiveVideoDetails(std::move(params))).title);
     },
     "Live algebra"},
    {"authenticateWebinarId",
     "POST",
     "Livepush/get_schedule_id_by_meetingid",
     Carrier::json,
     {{"meeting_id", ""}, {"stream_id", "171"}},
     {},
     {{"status", 200}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await NetworkHelper().authenticateWebinarId(std::move(params)));
     },
     "true",
     " {status: 200}"},
    {"sendAdminNotification",
     "POST",
     "post/sendAdminNotification",
     Carrier::json,
     kHelpChatNotice,
     {},
     {{"status", 200}, {"message", "Notification sent"}},
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return co_await NetworkHelper().sendAdminNotification(std::move(params));
     },
     "Notification sent"},
    {"getFreeExam",
     "GET",
     "get/examslist",
     Carrier::query,
     tk::Json::object(),
     {},
     samples::listReply({"message", "status", "data"}, one(samples::freeExamJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeExam(std::move(params)),
                           [](const FreeCoursesExamData& exam) { return exam.totalvideos; });
     },
     "1 12"},
    {"getFreeCoursesSubject",
     "GET",
     "get/youtubeclassstudyapi",
     Carrier::query,
     {{"examid", "181"}},
     {},
     samples::listReply({"status", "msg", "data", "message"}, one(samples::freeSubjectJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesSubject(std::move(params)),
                           [](const FreeCourseSubjectData& subject) { return subject.subjectname; });
     },
     "1 Maths"},
    {"getFreeCoursesTopics",
     "GET",
     "get/youtubeclasstopicapi",
     Carrier::query,
     {{"subjectid", "191"}, {"examid", "181"}},
     {},
     samples::listReply({"status", "msg", "data", "message"}, one(samples::freeTopicJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesTopics(std::move(params)),
                           [](const FreeCourseTopicData& topic) { return topic.topicname; });
     },
     "1 Algebra"},
    {"getFreeCoursesRecorded",
     "GET",
     "get/youtubeclassbyexamsubtopconceptapiv2",
     Carrier::query,
     {{"subjectid", "191"}, {"examid", "181"}, {"topicid", "201"}, {"start", "-1"}},
     {},
     samples::listReply({"status", "msg", "data", "message", "total"}, one(recordedClassJson())),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesRecorded(std::move(params)),
                           [](const FreeCourseRecordedData& video) { return video.title; });
     },
     "1 Recorded algebra"},
    {"getFreeCoursesLive",
     "GET",
     "get/youtubeclassbyexamandtypev2",
     Carrier::query,
     {{"start", "0"}, {"examid", "181"}, {"type", "1"}},
     {},
     samples::listReply({"status", "msg", "data", "message", "total"}, one(samples::freeClassJson("Live now"))),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesLive(std::move(params)),
                           [](const FreeCourseLiveUpcomingData& video) { return video.title; });
     },
     "1 Live now"},
    {"getFreeCoursesLiveUpcoming",
     "GET",
     "get/live_upcoming_free_course_classv2",
     Carrier::query,
     {{"start", "0"}, {"examid", "181"}},
     {},
     samples::listReply({"status", "msg", "data", "message", "total"}, one(samples::freeClassJson("Upcoming"))),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return firstOf(co_await NetworkHelper().getFreeCoursesLiveUpcoming(std::move(params)),
                           [](const FreeCourseLiveUpcomingData& video) { return video.title; });
     },
     "1 Upcoming"},
});

} // namespace

TEST_F(ApiTest, LiveAndFreeClassEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}
