#include "app/models/downloads/course_wise_download_data.h"

#include "app/models/courses/all_course_data.h"
#include "app/models/record_field_kinds.h"
#include "app/models/tests/test_series_data.h"
#include "toolkit/json/json_kind.h"

#include <array>

namespace {

constexpr auto kCourseWiseDownloadDataFields = std::to_array<RecordField<CourseWiseDownloadData>>({
    requiredText<&CourseWiseDownloadData::thumbnail>("thumbnail"),
    requiredText<&CourseWiseDownloadData::type>("type"),
    requiredText<&CourseWiseDownloadData::name>("name"),
});

// `value` of a source record, which must be a text.
QString sourceText(const tk::Json& value, const char* key)
{
    if (!value.is_string()) {
        throw tk::FormatError("expected a string, got " + std::string(tk::describeKind(value)), key);
    }
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

CourseWiseDownloadData CourseWiseDownloadData::fromAllCourseData(const AllCourseData& course)
{
    return {.thumbnail = sourceText(course.courseThumbnail, "course_thumbnail"),
            .type = sourceText(course.id, "id"),
            .name = sourceText(course.courseName, "course_name")};
}

CourseWiseDownloadData CourseWiseDownloadData::fromTestSeriesData(const TestSeriesData& series)
{
    return {.thumbnail = sourceText(series.logo, "logo"),
            .type = sourceText(series.id, "id"),
            .name = sourceText(series.title, "title")};
}

CourseWiseDownloadData CourseWiseDownloadData::others()
{
    return {.thumbnail = QString(), .type = QStringLiteral("others"), .name = QStringLiteral("Others")};
}

CourseWiseDownloadData CourseWiseDownloadData::fromJson(const tk::Json& json)
{
    return readFields<CourseWiseDownloadData>(json, kCourseWiseDownloadDataFields);
}

tk::Json CourseWiseDownloadData::toJson() const
{
    return writeFields<CourseWiseDownloadData>(*this, kCourseWiseDownloadDataFields);
}
