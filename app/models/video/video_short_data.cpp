/*
 * Reads and writes a short video from one table of members and keys, so the two directions cannot
 * drift apart.
 */
#include "app/models/video/video_short_data.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// A new member needs a row here to be read or written. The key is spelled out because it can
// differ from the member's name, as image_url does from imageUrl.
constexpr auto kVideoShortDataFields = std::to_array<RecordField<VideoShortData>>({
    optionalText<&VideoShortData::id>("id"),
    optionalText<&VideoShortData::language>("language"),
    optionalText<&VideoShortData::imageUrl>("image_url"),
    optionalText<&VideoShortData::videoUrl>("video_url"),
    optionalText<&VideoShortData::sortingparam>("sortingparam"),
    optionalText<&VideoShortData::addedOn>("added_on"),
    optionalText<&VideoShortData::deleted>("deleted"),
});

} // namespace

VideoShortData VideoShortData::fromJson(const tk::Json& json)
{
    return readFields<VideoShortData>(json, kVideoShortDataFields);
}

tk::Json VideoShortData::toJson() const
{
    return writeFields<VideoShortData>(*this, kVideoShortDataFields);
}
