#include "app/storage/orlenby_local_repo_ext.h"

#include "app/models/courses/all_course_data.h"
#include "app/storage/local_repo_keys.h"

namespace OrlenbyLocalRepoExt {

std::optional<QList<AllCourseData>> getOrlenbyDashboardCourses(const LocalRepo&)
{
    if (!LocalRepo::hasKey(local_repo_keys::kOrlenbyDashboardCourses))
        return std::nullopt;
    return LocalRepo::readRecords(local_repo_keys::kOrlenbyDashboardCourses, &AllCourseData::fromJson);
}

LocalRepo::Persisted setOrlenbyDashboardCourses(const LocalRepo&, const QList<AllCourseData>& courses)
{
    return LocalRepo::writeRecords(local_repo_keys::kOrlenbyDashboardCourses, courses);
}

} // namespace OrlenbyLocalRepoExt
