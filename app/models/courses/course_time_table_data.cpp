/*
 * Converts one timetable class between JSON and a typed record, driven by a single table that
 * pairs each key with a member and a kind. fromJson and toJson both pass that table to the generic
 * readFields and writeFields, so a key or kind changed there changes both directions at once.
 * Unlike CourseRecordData, which takes most values as they come, the kinds here are strict, and
 * one wrong member makes the whole class fail to parse.
 */
#include "app/models/courses/course_time_table_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

// The row decides how a member is checked. requiredList checks that the value is a list but not
// what it holds, while strtotime must be an integer: 1700000000 passes and "1700000000" throws.
// special_course is the one row that takes any value or none. A member added to the struct needs a
// row as well; without one it keeps its default after fromJson and is missing from toJson.
constexpr auto kCourseTimeTableDataFields = std::to_array<RecordField<CourseTimeTableData>>({
    requiredText<&CourseTimeTableData::id>("id"),
    requiredText<&CourseTimeTableData::title>("Title"),
    requiredText<&CourseTimeTableData::materialType>("material_type"),
    requiredText<&CourseTimeTableData::fileLink>("file_link"),
    requiredList<&CourseTimeTableData::livestreamLinks>("livestream_links"),
    requiredBoolean<&CourseTimeTableData::lowLatencyEnabled>("low_latency_enabled"),
    requiredText<&CourseTimeTableData::meetingId>("meeting_id"),
    requiredText<&CourseTimeTableData::meetingPassword>("meeting_password"),
    requiredText<&CourseTimeTableData::thumbnail>("thumbnail"),
    requiredText<&CourseTimeTableData::courseId>("course_id"),
    requiredText<&CourseTimeTableData::liveType>("live_type"),
    requiredText<&CourseTimeTableData::liveStatus>("live_status"),
    requiredText<&CourseTimeTableData::exam>("exam"),
    requiredText<&CourseTimeTableData::subject>("subject"),
    requiredText<&CourseTimeTableData::topic>("topic"),
    requiredText<&CourseTimeTableData::concept_>("concept"),
    requiredText<&CourseTimeTableData::section>("section"),
    requiredText<&CourseTimeTableData::pdfLink>("pdf_link"),
    requiredText<&CourseTimeTableData::pdfLink2>("pdf_link2"),
    requiredText<&CourseTimeTableData::dateAndTime>("date_and_time"),
    requiredInteger<&CourseTimeTableData::strtotime>("strtotime"),
    requiredText<&CourseTimeTableData::downloadLink>("download_link"),
    requiredText<&CourseTimeTableData::downloadLink2>("download_link2"),
    requiredList<&CourseTimeTableData::downloadLinks>("download_links"),
    requiredList<&CourseTimeTableData::links>("links"),
    requiredList<&CourseTimeTableData::encryptedLinks>("encrypted_links"),
    requiredText<&CourseTimeTableData::embedUrl>("embed_url"),
    requiredText<&CourseTimeTableData::chatStatus>("chat_status"),
    requiredText<&CourseTimeTableData::videoId>("video_id"),
    requiredInteger<&CourseTimeTableData::ytFlag>("ytFlag"),
    requiredText<&CourseTimeTableData::appStatus>("app_status"),
    requiredText<&CourseTimeTableData::recordingSchedule>("recording_schedule"),
    requiredText<&CourseTimeTableData::recordingHls>("recording_hls"),
    requiredText<&CourseTimeTableData::mediaId>("media_id"),
    requiredText<&CourseTimeTableData::freeFlag>("free_flag"),
    requiredText<&CourseTimeTableData::openOutsideFlag>("open_outside_flag"),
    requiredText<&CourseTimeTableData::isPremiere>("is_premiere"),
    requiredText<&CourseTimeTableData::filter>("filter"),
    requiredText<&CourseTimeTableData::filterName>("filter_name"),
    asReceived<&CourseTimeTableData::specialCourse>("special_course"),
    requiredText<&CourseTimeTableData::quizTitleId>("quiz_title_id"),
    requiredText<&CourseTimeTableData::liveQuizId>("live_quiz_id"),
    requiredText<&CourseTimeTableData::saveFlag>("save_flag"),
    requiredText<&CourseTimeTableData::sortingparam>("sortingparam"),
    requiredText<&CourseTimeTableData::liveRewindEnable>("live_rewind_enable"),
});

} // namespace

CourseTimeTableData CourseTimeTableData::fromJson(const tk::Json& json)
{
    return readFields<CourseTimeTableData>(json, kCourseTimeTableDataFields);
}

tk::Json CourseTimeTableData::toJson() const
{
    // These are the same rows fromJson uses, so the output can be parsed again: the required
    // members hold values of the right kind, and a null special_course is accepted.
    return writeFields<CourseTimeTableData>(*this, kCourseTimeTableDataFields);
}
