/*
 * Converts a parent folder record between JSON and ContentParentData through a single table of
 * keys and members. fromJson and toJson hand the same table to the shared readers and writers, so
 * a key cannot differ between the two directions.
 */
#include "app/models/courses/content_parent_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Every row is an optional text, so counts, flags and dates stay texts and are not interpreted
// here. A new member needs a row of its own, or it is skipped in both directions; the position of
// the row sets its place in the output.
constexpr auto kContentParentDataFields = std::to_array<RecordField<ContentParentData>>({
    optionalText<&ContentParentData::id>("id"),
    optionalText<&ContentParentData::creatorId>("creator_id"),
    optionalText<&ContentParentData::vuid>("vuid"),
    optionalText<&ContentParentData::title>("title"),
    optionalText<&ContentParentData::description>("description"),
    optionalText<&ContentParentData::liveLink>("live_link"),
    optionalText<&ContentParentData::link>("link"),
    optionalText<&ContentParentData::image>("image"),
    optionalText<&ContentParentData::status>("status"),
    optionalText<&ContentParentData::type>("type"),
    optionalText<&ContentParentData::liveType>("live_type"),
    optionalText<&ContentParentData::enable>("enable"),
    optionalText<&ContentParentData::parentId>("parent_id"),
    optionalText<&ContentParentData::courseId>("course_id"),
    optionalText<&ContentParentData::createdAt>("created_at"),
    optionalText<&ContentParentData::lastModifiedAt>("last_modified_at"),
    optionalText<&ContentParentData::streamStatus>("stream_status"),
    optionalText<&ContentParentData::eventDate>("event_date"),
    optionalText<&ContentParentData::room>("room"),
    optionalText<&ContentParentData::drmEnabled>("drm_enabled"),
    optionalText<&ContentParentData::recordings>("recordings"),
    optionalText<&ContentParentData::encryptedLinks>("encrypted_links"),
    optionalText<&ContentParentData::rtmpUrl>("rtmp_url"),
    optionalText<&ContentParentData::liveHlsUrls>("live_hls_urls"),
    optionalText<&ContentParentData::sortingparam>("sortingparam"),
    optionalText<&ContentParentData::appStatus>("app_status"),
    optionalText<&ContentParentData::testId>("test_id"),
    optionalText<&ContentParentData::deleted>("deleted"),
    optionalText<&ContentParentData::uniqueidentity>("uniqueidentity"),
    optionalText<&ContentParentData::videosCount>("videos_count"),
    optionalText<&ContentParentData::filesCount>("files_count"),
    optionalText<&ContentParentData::testsCount>("tests_count"),
    optionalText<&ContentParentData::duration>("duration"),
    optionalText<&ContentParentData::maxPerVideoViews>("max_per_video_views"),
    optionalText<&ContentParentData::maxVideoWatchTime>("max_video_watch_time"),
    optionalText<&ContentParentData::recordingType>("recording_type"),
    optionalText<&ContentParentData::savePdf>("save_pdf"),
    optionalText<&ContentParentData::dateAndTime>("date_and_time"),
});

} // namespace

// Absent and null both end as none, so the record does not remember which of the two the server
// sent.
ContentParentData ContentParentData::fromJson(const tk::Json& json)
{
    return readFields<ContentParentData>(json, kContentParentDataFields);
}

// The output has the full set of keys whatever was read: a record parsed from {"id": "7"} is
// written with "id" as "7" and the other 37 keys as null.
tk::Json ContentParentData::toJson() const
{
    return writeFields<ContentParentData>(*this, kContentParentDataFields);
}
