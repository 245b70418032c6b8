/*
 * Turns each of two events into one list request: the topics of an exam's subject, or the recorded
 * classes of one of those topics. Both go through `freeCourseListLoad`, which emits the loading
 * state and then the outcome. They share a single error state, so a failure does not say which of
 * the two loads it came from.
 */
#include "app/blocs/free_courses/free_course_subject_bloc.h"

#include "app/blocs/free_courses/free_course_list_load.h"
#include "toolkit/json/json.h"

#include <utility>

FreeCourseSubjectBloc::FreeCourseSubjectBloc(NetworkHelper networkHelper)
    : tk::Bloc<FreeCourseSubjectEvent, FreeCourseSubjectState>(FreeCourseSubjectInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadFreeCourseTopics>(
        [this](LoadFreeCourseTopics event, Emit emit) { return loadTopics(std::move(event), std::move(emit)); });
    on<LoadFreeCourseRecorded>(
        [this](LoadFreeCourseRecorded event, Emit emit) { return loadRecorded(std::move(event), std::move(emit)); });
}

QCoro::Task<> FreeCourseSubjectBloc::loadTopics(LoadFreeCourseTopics event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["subjectid"] = event.subjectId;
    query["examid"] = event.examId;
    // The four states are named in the order loading, empty, loaded, error; the state variant and
    // the request type are deduced from the arguments.
    return freeCourseListLoad<FreeCourseTopicsLoading, NoFreeCourseTopics, FreeCourseTopicsLoaded,
                              FreeCourseSubjectError>(
        std::move(emit), [api = m_networkHelper, query = std::move(query)] { return api.getFreeCoursesTopics(query); });
}

QCoro::Task<> FreeCourseSubjectBloc::loadRecorded(LoadFreeCourseRecorded event, Emit emit)
{
    tk::Json query = tk::Json::object();
    query["subjectid"] = event.subjectId;
    query["examid"] = event.examId;
    // The topic narrows the same subject and exam pair that `loadTopics` sends.
    query["topicid"] = event.topicId;
    // The whole list, whatever page the screen is on.
    query["start"] = "-1";
    return freeCourseListLoad<FreeCourseRecordedLoading, NoFreeCourseRecorded, FreeCourseRecordedLoaded,
                              FreeCourseSubjectError>(
        std::move(emit),
        [api = m_networkHelper, query = std::move(query)] { return api.getFreeCoursesRecorded(query); });
}
