/*
 * Loads a course's demo items page by page and gathers them in m_items. LoadCourseDemoData picks
 * the course and starts the list over, unless that course is already held with items;
 * LoadMoreCourseDemoData asks for the page at m_offset. The course may change while a request is
 * under way, so each handler compares the course id again afterwards and keeps the page only if it
 * still matches.
 */
#include "app/blocs/course_demo/course_demo_bloc.h"

#include "toolkit/json/json.h"

#include <exception>
#include <utility>

CourseDemoBloc::CourseDemoBloc(NetworkHelper networkHelper)
    : tk::Bloc<CourseDemoEvent, CourseDemoState>(CourseDemoInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadCourseDemoData>(
        [this](LoadCourseDemoData e, Emit emit) { return loadFirstPage(std::move(e), std::move(emit)); });
    on<LoadMoreCourseDemoData>([this](LoadMoreCourseDemoData, Emit emit) { return loadNextPage(std::move(emit)); });
}

tk::Json CourseDemoBloc::pageQuery(const QString& start) const
{
    tk::Json query = tk::Json::object();
    query["start"] = start;
    query["courseid"] = m_courseId.value_or(QString());
    query["folder_wise_course"] = m_folderWiseCourse.value_or(QString());
    return query;
}

void CourseDemoBloc::append(const QList<CourseRecordData>& page)
{
    m_items.append(page);
    m_offset += page.size();
    // A short page is taken as the last: after pages of 10 and 7 the offset is 17 and no more is
    // asked for. A course with exactly 20 items needs a third, empty page to find its end.
    if (page.size() < kPageSize)
        m_hasMore = false;
}

QCoro::Task<> CourseDemoBloc::loadFirstPage(LoadCourseDemoData event, Emit emit)
{
    emit(CourseDemoLoading{});
    // An empty list does not count as held, so a course that failed or had no items is asked for
    // again.
    if (m_courseId == event.courseId && !m_items.isEmpty()) {
        emit(CourseDemoLoaded{m_items});
        co_return;
    }
    m_courseId = event.courseId;
    m_folderWiseCourse = event.folderWiseCourse;
    m_items.clear();
    m_offset = 0;
    m_hasMore = true;
    const tk::Json query = pageQuery(event.start);
    const NetworkHelper api = m_networkHelper;
    try {
        const QList<CourseRecordData> page = co_await api.getCourseDemoContent(query);
        if (emit.isDone())
            co_return;
        // A reply for a course opened before the current one is dropped.
        if (m_courseId != event.courseId)
            co_return;
        if (page.isEmpty()) {
            emit(CourseDemoNoData{});
            co_return;
        }
        append(page);
        emit(CourseDemoLoaded{m_items});
    } catch (...) {
        if (!emit.isDone() && m_courseId == event.courseId)
            emit(CourseDemoError{m_items});
    }
}

QCoro::Task<> CourseDemoBloc::loadNextPage(Emit emit)
{
    // A second request during the first would ask for the same offset and add the same items
    // twice.
    if (m_loadingMore || !m_hasMore)
        co_return;
    m_loadingMore = true;
    emit(CourseDemoLoading{m_items});
    const std::optional<QString> courseId = m_courseId;
    const tk::Json query = pageQuery(QString::number(m_offset));
    const NetworkHelper api = m_networkHelper;
    std::optional<CourseDemoState> next;
    try {
        const QList<CourseRecordData> page = co_await api.getCourseDemoContent(query);
        if (emit.isDone())
            co_return;
        if (m_courseId == courseId)
            append(page);
        next = CourseDemoLoaded{m_items};
    } catch (...) {
        if (emit.isDone())
            co_return;
        next = CourseDemoError{m_items};
    }
    m_loadingMore = false;
    emit(std::move(*next));
}
