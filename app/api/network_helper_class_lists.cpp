#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/config/flavor_config.h"
#include "app/models/courses/course_concept_response.h"
#include "app/models/courses/course_live_upcoming_response.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/courses/course_recorded_upcoming_response.h"
#include "app/models/courses/course_subject_response.h"
#include "app/models/courses/course_time_table_response.h"
#include "app/models/courses/course_topic_response.h"
#include "app/models/courses/video_timetable_response.h"
#include "app/models/quizzes/quiz_titles_response.h"
#include "app/models/tests/test_series_response_model.h"

namespace {

const Endpoint kGetCourseSubjects{.label = QStringLiteral("getCourseSubjects"),
                                  .path = QStringLiteral("get/allsubjectfrmlivecourseclass")};
const Endpoint kGetCourseTopics{.label = QStringLiteral("getCourseTopics"),
                                .path = QStringLiteral("get/alltopicfrmlivecourseclass")};
const Endpoint kGetCourseConcepts{.label = QStringLiteral("getCourseConcepts"),
                                  .path = QStringLiteral("get/allconceptfrmlivecourseclass")};
const Endpoint kGetCourseRecorded{.label = QStringLiteral("getCourseRecorded"),
                                  .path = QStringLiteral("get/livecourseclassbycoursesubtopconceptapiv3")};
const Endpoint kGetCourseLiveUpcoming{.label = QStringLiteral("getCourseLiveUpcoming"),
                                      .path = QStringLiteral("get/live_upcoming_course_classv2")};
const Endpoint kGetCourseRecordedUpcoming{.label = QStringLiteral("getCourseRecordedUpcoming"),
                                          .path = QStringLiteral("get/recorded_upcoming_course_classv2")};
const Endpoint kGetPreviousLiveClasses{.label = QStringLiteral("getPreviousLiveClasses"),
                                       .path = QStringLiteral("get/get_previous_live_videos")};
const Endpoint kGetCourseTimeTable{.label = QStringLiteral("getCourseTimeTable"),
                                   .path = QStringLiteral("get/upcomingcourse_class_by_courseidv2")};
const Endpoint kGetCourseTestSeries{.label = QStringLiteral("getCourseTestSeries"),
                                    .path = QStringLiteral("get/test_seriesbycourseid")};
const Endpoint kGetCourseQuiz{.label = QStringLiteral("getCourseQuiz"),
                              .path = QStringLiteral("get/quiztitlesbycourse")};
const Endpoint kGetVideoTimetable{.label = QStringLiteral("getVideoTimetable"),
                                  .path = QStringLiteral("get/purchasedlivecourseclassbytypev2")};

// Whether the timetable lists the free live classes too: the remote
// configuration's switch, handed on as the server sent it.
QString includeFreeClasses()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    const RemoteText value =
        configuration ? configuration->courseRemoteConfig.SHOW_LIVE_FREE_CLASS_IN_TIMETABLE : std::nullopt;
    return value.value_or(QStringLiteral("0"));
}

} // namespace

QCoro::Task<QList<CourseSubjectData>> NetworkHelper::getCourseSubjects(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseSubjects, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseSubjectResponse>(body).data;
}

QCoro::Task<QList<CourseTopicData>> NetworkHelper::getCourseTopics(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseTopics, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseTopicResponse>(body).data;
}

QCoro::Task<QList<CourseConceptData>> NetworkHelper::getCourseConcepts(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseConcepts, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseConceptResponse>(body).data;
}

QCoro::Task<QList<CourseRecordData>> NetworkHelper::getCourseRecorded(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseRecorded, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseRecordResponse>(body).data;
}

QCoro::Task<CourseLiveUpcomingData> NetworkHelper::getCourseLiveUpcoming(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseLiveUpcoming, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseLiveUpcomingResponse>(body).data;
}

QCoro::Task<CourseRecordedUpcomingData> NetworkHelper::getCourseRecordedUpcoming(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseRecordedUpcoming, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseRecordedUpcomingResponse>(body).data;
}

QCoro::Task<QList<CourseRecordData>> NetworkHelper::getPreviousLiveClasses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetPreviousLiveClasses, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseRecordResponse>(body).data;
}

QCoro::Task<QList<CourseTimeTableData>> NetworkHelper::getCourseTimeTable(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseTimeTable, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseTimeTableResponse>(body).data;
}

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getCourseTestSeries(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseTestSeries, std::move(queries));
    co_return endpoint_result::modelFromBody<TestSeriesResponseModel>(body).data;
}

QCoro::Task<QList<QuizTitlesData>> NetworkHelper::getCourseQuiz(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseQuiz, std::move(queries));
    co_return endpoint_result::modelFromBody<QuizTitlesResponse>(body).data;
}

QCoro::Task<QList<CourseLiveData>> NetworkHelper::getVideoTimetable(tk::Json queries) const
{
    queries["include_free_classes"] = includeFreeClasses();
    tk::Json body = co_await callEndpoint(kGetVideoTimetable, std::move(queries));
    co_return endpoint_result::modelTakenFromBody<VideoTimetableResponse>(body).data;
}
