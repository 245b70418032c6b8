#pragma once

#include "app/storage/local_repo.h"

#include <QList>

#include <optional>

struct AllCourseData;

// The one client's dashboard courses, kept under ORLENBY_DASHBOARD_COURSES
// as the JSON list of AllCourseData::toJson.
namespace OrlenbyLocalRepoExt {

// None when the key is missing. Throws tk::FormatError for a stored text
// that is not such a list.
[[nodiscard]] std::optional<QList<AllCourseData>> getOrlenbyDashboardCourses(const LocalRepo& repo);
// Waits.
LocalRepo::Persisted setOrlenbyDashboardCourses(const LocalRepo& repo, const QList<AllCourseData>& courses);

} // namespace OrlenbyLocalRepoExt
