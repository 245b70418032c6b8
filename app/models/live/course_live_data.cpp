/*
 * Turns a live class into and out of JSON through one table, in which each row ties a wire key to
 * a member and to the kind of value it accepts. Reading, reading by move and writing all go
 * through that table, so they agree on keys and kinds without code for single members. A class
 * announced in a chat message skips the table: the few values the message carries are copied by
 * hand and the other members stay at their defaults.
 */
#include "app/models/live/course_live_data.h"

#include "app/models/json_or_null.h"
#include "app/models/live/chat_data.h"
#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// A member without a row would stay at its default on reading and be missing from the written
// object, yet still count in equality, so a new member needs a row here. The asReceived rows keep
// a value whatever its kind, the required ones throw when the key is missing or mistyped, and
// optionalText takes a text or nothing. Rows follow the order of the members, which is also the
// order of the written keys.
constexpr auto kCourseLiveDataFields = std::to_array<RecordField<CourseLiveData>>({
    asReceived<&CourseLiveData::id>("id"),
    asReceived<&CourseLiveData::title>("Title"),
    asReceived<&CourseLiveData::materialType>("material_type"),
    asReceived<&CourseLiveData::fileLink>("file_link"),
    requiredRecords<&CourseLiveData::livestreamLinks, &CourseRecordedLiveStreamLink::fromJson,
                    &CourseRecordedLiveStreamLink::toJson>("livestream_links"),
    requiredBoolean<&CourseLiveData::lowLatencyEnabled>("low_latency_enabled"),
    asReceived<&CourseLiveData::meetingId>("meeting_id"),
    asReceived<&CourseLiveData::meetingPassword>("meeting_password"),
    asReceived<&CourseLiveData::thumbnail>("thumbnail"),
    asReceived<&CourseLiveData::courseId>("course_id"),
    asReceived<&CourseLiveData::liveType>("live_type"),
    asReceived<&CourseLiveData::liveStatus>("live_status"),
    asReceived<&CourseLiveData::exam>("exam"),
    asReceived<&CourseLiveData::subject>("subject"),
    asReceived<&CourseLiveData::topic>("topic"),
    asReceived<&CourseLiveData::concept_>("concept"),
    asReceived<&CourseLiveData::section>("section"),
    asReceived<&CourseLiveData::pdfLink>("pdf_link"),
    asReceived<&CourseLiveData::pdfLink2>("pdf_link2"),
    asReceived<&CourseLiveData::dateAndTime>("date_and_time"),
    asReceived<&CourseLiveData::strtotime>("strtotime"),
    asReceived<&CourseLiveData::downloadLink>("download_link"),
    asReceived<&CourseLiveData::downloadLink2>("download_link2"),
    requiredList<&CourseLiveData::downloadLinks>("download_links"),
    requiredList<&CourseLiveData::links>("links"),
    asReceived<&CourseLiveData::chatStatus>("chat_status"),
    asReceived<&CourseLiveData::videoId>("video_id"),
    asReceived<&CourseLiveData::ytFlag>("ytFlag"),
    asReceived<&CourseLiveData::appStatus>("app_status"),
    asReceived<&CourseLiveData::recordingSchedule>("recording_schedule"),
    asReceived<&CourseLiveData::recordingHls>("recording_hls"),
    asReceived<&CourseLiveData::mediaId>("media_id"),
    asReceived<&CourseLiveData::freeFlag>("free_flag"),
    asReceived<&CourseLiveData::openOutsideFlag>("open_outside_flag"),
    asReceived<&CourseLiveData::isPremiere>("is_premiere"),
    asReceived<&CourseLiveData::filter>("filter"),
    asReceived<&CourseLiveData::filterName>("filter_name"),
    asReceived<&CourseLiveData::specialCourse>("special_course"),
    asReceived<&CourseLiveData::quizTitleId>("quiz_title_id"),
    asReceived<&CourseLiveData::liveQuizId>("live_quiz_id"),
    asReceived<&CourseLiveData::saveFlag>("save_flag"),
    asReceived<&CourseLiveData::sortingparam>("sortingparam"),
    asReceived<&CourseLiveData::liveRewindEnable>("live_rewind_enable"),
    requiredList<&CourseLiveData::encryptedLinks>("encrypted_links"),
    asReceived<&CourseLiveData::embedUrl>("embed_url"),
    optionalText<&CourseLiveData::cookieKey>("cookie_key"),
    optionalText<&CourseLiveData::cookieValue>("cookie_value"),
    optionalText<&CourseLiveData::videoPlayerToken>("video_player_token"),
    optionalText<&CourseLiveData::videoPlayerUrl>("video_player_url"),
    asReceived<&CourseLiveData::folderWiseCourse>("folder_wise_course"),
    asReceived<&CourseLiveData::isPurchased>("is_purchased"),
    asReceived<&CourseLiveData::pdfSummaryLink>("pdf_summary_link"),
    asReceived<&CourseLiveData::pdf2SummaryLink>("pdf2_summary_link"),
});

} // namespace

// takeFromJson takes each member once.
static_assert(hasUniqueKeys(kCourseLiveDataFields));

CourseLiveData CourseLiveData::fromJson(const tk::Json& json)
{
    return readFields<CourseLiveData>(json, kCourseLiveDataFields);
}

CourseLiveData CourseLiveData::takeFromJson(tk::Json& json)
{
    // Members are moved out, so the caller must not use the object as a full record afterwards;
    // fromJson leaves its source whole.
    return takeFields<CourseLiveData>(json, kCourseLiveDataFields);
}

CourseLiveData CourseLiveData::fromChat(const ChatData& message)
{
    CourseLiveData live;
    live.id = jsonOrNull(message.videoId);
    // The message's one video id serves as both ids: with "v7" both hold "v7", and without one
    // both are null.
    live.videoId = live.id;
    live.thumbnail = jsonOrNull(message.image);
    live.courseId = jsonOrNull(message.courseId);
    live.chatStatus = jsonOrNull(message.readStatus);
    // The message holds this as a boolean, so the result is true, false or null, unlike the texts
    // "0", "1" and "2" of a server record.
    live.ytFlag = jsonOrNull(message.ytFlag);
    live.folderWiseCourse = jsonOrNull(message.folderWiseCourse);
    // These flags are set outright because an untouched member is JSON null, which is written and
    // compared as something other than false.
    live.isPremiere = false;
    live.saveFlag = false;
    live.liveRewindEnable = false;
    live.isPurchased = false;
    return live;
}

tk::Json CourseLiveData::toJson() const
{
    return writeFields<CourseLiveData>(*this, kCourseLiveDataFields);
}
