#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/course_demo/course_demo_event.h"
#include "app/blocs/course_demo/course_demo_state.h"
#include "toolkit/bloc/bloc.h"

#include <optional>

// Pages through the free demo content of one course at a time, 10 items a
// page, the offset being the number of items received. One app-wide
// instance serves every demo list; reopening the course it holds shows the
// kept list without asking again, another course starts afresh.
class CourseDemoBloc final : public tk::Bloc<CourseDemoEvent, CourseDemoState> {
public:
    static constexpr qsizetype kPageSize = 10;

    explicit CourseDemoBloc(NetworkHelper networkHelper);

    [[nodiscard]] bool hasMorePages() const { return m_hasMore; }

private:
    using Emit = tk::Emitter<CourseDemoState>;

    QCoro::Task<> loadFirstPage(LoadCourseDemoData event, Emit emit);
    QCoro::Task<> loadNextPage(Emit emit);
    [[nodiscard]] tk::Json pageQuery(const QString& start) const;
    void append(const QList<CourseRecordData>& page);

    NetworkHelper m_networkHelper;
    QList<CourseRecordData> m_items;
    qsizetype m_offset = 0;
    bool m_loadingMore = false;
    bool m_hasMore = true;
    std::optional<QString> m_courseId;
    std::optional<QString> m_folderWiseCourse;
};
