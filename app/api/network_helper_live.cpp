/*
 * Serves live classes and the free-course catalogue, and sends two POST requests about webinars
 * and admin notices. The catalogue methods follow one path: callEndpoint sends the caller's query
 * map, modelFromBody reads the reply, and its data list is returned. The others differ in what
 * they make of the reply: one builds a single record, one ignores the body and reports only that
 * the call did not throw, and one picks out a message string. The methods share only the constant
 * endpoints, and exceptions pass through to the awaiting caller.
 */
#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/models/courses/free_course_live_upcoming_response.h"
#include "app/models/courses/free_course_recorded_response.h"
#include "app/models/courses/free_course_subject_response.h"
#include "app/models/courses/free_course_topic_response.h"
#include "app/models/courses/free_courses_response.h"
#include "app/models/live/course_live_data.h"
#include "toolkit/json/strict_reader.h"

namespace {

// A "get/" path that the server takes as a form POST whose fields travel in
// the query, the form itself empty.
const Endpoint kGetLiveVideoDetails{.label = QStringLiteral("getLiveVideoDetails"),
                                    .kind = RequestType::POST,
                                    .path = QStringLiteral("get/live_video_details"),
                                    .paramsInQuery = true};
// The path begins with "Livepush/" instead of "get/" or "post/", so a prefix cannot be worked out
// from the request kind; each path is written in full.
const Endpoint kAuthenticateWebinarId{.label = QStringLiteral("authenticateWebinarId"),
                                      .kind = RequestType::POST_RAW,
                                      .path = QStringLiteral("Livepush/get_schedule_id_by_meetingid"),
                                      .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kSendAdminNotification{.label = QStringLiteral("sendAdminNotification"),
                                      .kind = RequestType::POST_RAW,
                                      .path = QStringLiteral("post/sendAdminNotification")};
const Endpoint kGetFreeExam{.label = QStringLiteral("getFreeExam"), .path = QStringLiteral("get/examslist")};
const Endpoint kGetFreeCoursesSubject{.label = QStringLiteral("getFreeCoursesSubject"),
                                      .path = QStringLiteral("get/youtubeclassstudyapi")};
const Endpoint kGetFreeCoursesTopics{.label = QStringLiteral("getFreeCoursesTopics"),
                                     .path = QStringLiteral("get/youtubeclasstopicapi")};
const Endpoint kGetFreeCoursesRecorded{.label = QStringLiteral("getFreeCoursesRecorded"),
                                       .path = QStringLiteral("get/youtubeclassbyexamsubtopconceptapiv2")};
const Endpoint kGetFreeCoursesLive{.label = QStringLiteral("getFreeCoursesLive"),
                                   .path = QStringLiteral("get/youtubeclassbyexamandtypev2")};
const Endpoint kGetFreeCoursesLiveUpcoming{.label = QStringLiteral("getFreeCoursesLiveUpcoming"),
                                           .path = QStringLiteral("get/live_upcoming_free_course_classv2")};

} // namespace

// The map goes to callEndpoint exactly as for a GET. It is paramsInQuery on the endpoint that
// moves the fields into the URL; without it they would no longer travel where the server looks for
// them.
QCoro::Task<CourseLiveData> NetworkHelper::getLiveVideoDetails(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetLiveVideoDetails, std::move(queries));
    co_return endpoint_result::modelFromData<CourseLiveData>(body);
}

// The result is never false. A refusal shows only as an exception from callEndpoint, so the caller
// must catch it rather than test the value.
QCoro::Task<bool> NetworkHelper::authenticateWebinarId(tk::Json body) const
{
    (void)co_await callEndpoint(kAuthenticateWebinarId, std::move(body));
    // The reply body has been dropped by now, so nothing written in it can change the result.
    co_return true;
}

QCoro::Task<QString> NetworkHelper::sendAdminNotification(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kSendAdminNotification, std::move(body));
    // Takes "message" from the top level of the reply: {"message": "Sent"} gives "Sent".
    // objectBody comes first because the reader needs a JSON object, and reply is a named local so
    // that it outlives the reader.
    co_return tk::StrictReader(endpoint_result::objectBody(reply)).text("message");
}

QCoro::Task<QList<FreeCoursesExamData>> NetworkHelper::getFreeExam(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeExam, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCoursesResponse>(body).data;
}

QCoro::Task<QList<FreeCourseSubjectData>> NetworkHelper::getFreeCoursesSubject(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeCoursesSubject, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCourseSubjectResponse>(body).data;
}

QCoro::Task<QList<FreeCourseTopicData>> NetworkHelper::getFreeCoursesTopics(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeCoursesTopics, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCourseTopicResponse>(body).data;
}

// Recorded classes have their own response type, so this list cannot be swapped for the one from
// the two live methods below.
QCoro::Task<QList<FreeCourseRecordedData>> NetworkHelper::getFreeCoursesRecorded(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeCoursesRecorded, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCourseRecordedResponse>(body).data;
}

// Shares its response and item types with getFreeCoursesLiveUpcoming; only the path differs. A
// field changed for one of them changes for both, so check both replies before editing the model.
QCoro::Task<QList<FreeCourseLiveUpcomingData>> NetworkHelper::getFreeCoursesLive(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeCoursesLive, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCourseLiveUpcomingResponse>(body).data;
}

QCoro::Task<QList<FreeCourseLiveUpcomingData>> NetworkHelper::getFreeCoursesLiveUpcoming(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeCoursesLiveUpcoming, std::move(queries));
    co_return endpoint_result::modelFromBody<FreeCourseLiveUpcomingResponse>(body).data;
}
