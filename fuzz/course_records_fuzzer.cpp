// Feeds arbitrary bytes to every course-catalogue record parser the way the
// API client and the store do: decoded as JSON, then given to each reply's
// fromJson, and, for a list, each element to each record's fromJson (the
// stored course lists). A parser may only refuse input with tk::FormatError;
// any other exception, a crash or a sanitizer report is a finding. What a
// parser accepts must survive its own toJson: the strict records read back
// equal, the records that keep values as received read back without error.

#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_by_id_response_model.h"
#include "app/models/courses/course_category_response.h"
#include "app/models/courses/course_concept_response.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/courses/course_sub_category_response_model.h"
#include "app/models/courses/course_subject_response.h"
#include "app/models/courses/course_time_table_response.h"
#include "app/models/courses/course_topic_response.h"
#include "app/models/courses/my_course_data.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void courseFuzzFinding(const char* record, const char* problem)
{
    std::fprintf(stderr, "%s: %s\n", record, problem);
    std::abort();
}

template<typename Record>
std::optional<Record> parsedOrNone(const tk::Json& json)
{
    try {
        return Record::fromJson(json);
    } catch (const tk::FormatError&) {
        return std::nullopt;
    }
}

// A record whose toJson output must read back as the same record.
template<typename Record>
void checkExactRecord(const tk::Json& json, const char* name)
{
    const std::optional<Record> record = parsedOrNone<Record>(json);
    if (!record)
        return;
    const std::optional<Record> readBack = parsedOrNone<Record>(record->toJson());
    if (!readBack)
        courseFuzzFinding(name, "its own toJson does not read back");
    if (!(*readBack == *record))
        courseFuzzFinding(name, "its own toJson reads back as another record");
}

// A record that keeps values as received (and leaves a few keys out of
// toJson): its toJson output must read back.
template<typename Record>
void checkReadableRecord(const tk::Json& json, const char* name)
{
    const std::optional<Record> record = parsedOrNone<Record>(json);
    if (record && !parsedOrNone<Record>(record->toJson()))
        courseFuzzFinding(name, "its own toJson does not read back");
}

void fuzzCourseRecordsOn(const tk::Json& json)
{
    checkReadableRecord<AllCourseResponse>(json, "AllCourseResponse");
    checkReadableRecord<CourseByIdResponseModel>(json, "CourseByIdResponseModel");
    checkReadableRecord<CourseRecordResponse>(json, "CourseRecordResponse");
    checkExactRecord<CourseSubCategoryResponseModel>(json, "CourseSubCategoryResponseModel");
    checkExactRecord<CourseCategoryResponse>(json, "CourseCategoryResponse");
    checkExactRecord<CourseSubjectResponse>(json, "CourseSubjectResponse");
    checkExactRecord<CourseTopicResponse>(json, "CourseTopicResponse");
    checkExactRecord<CourseConceptResponse>(json, "CourseConceptResponse");
    checkExactRecord<CourseTimeTableResponse>(json, "CourseTimeTableResponse");

    checkReadableRecord<AllCourseData>(json, "AllCourseData");
    checkReadableRecord<CourseRecordData>(json, "CourseRecordData");
    checkExactRecord<MyCourseData>(json, "MyCourseData");
    checkExactRecord<CourseTimeTableData>(json, "CourseTimeTableData");
    checkExactRecord<CourseCategoryData>(json, "CourseCategoryData");
    checkExactRecord<CourseSubCategoryDataModel>(json, "CourseSubCategoryDataModel");
    checkExactRecord<CourseSubjectData>(json, "CourseSubjectData");
    checkExactRecord<CourseTopicData>(json, "CourseTopicData");
    checkExactRecord<CourseConceptData>(json, "CourseConceptData");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        (void)CourseByIdResponseModel::fromRawJson(QString::fromUtf8(bytes));
    } catch (const tk::FormatError&) {}

    tk::Json json;
    try {
        json = tk::parseJson(bytes);
    } catch (const tk::FormatError&) {
        return 0;
    }
    fuzzCourseRecordsOn(json);
    // A stored course list: every element read as each record.
    if (json.is_array()) {
        for (const tk::Json& element : json)
            fuzzCourseRecordsOn(element);
    }
    return 0;
}
