/*
 * Moves one download quality between its JSON record and a value; both directions name the same
 * four keys, so a key renamed in one must be renamed in the other.
 */
#include "app/models/video/course_recorded_download_link.h"

#include "app/models/json_or_null.h"
#include "toolkit/json/strict_reader.h"

CourseRecordedDownloadLink CourseRecordedDownloadLink::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.bitrate = read.text("bitrate"),
            .quality = read.text("quality"),
            .fileSize = read.optInteger("file_size"),
            .path = read.text("path")};
}

tk::Json CourseRecordedDownloadLink::toJson() const
{
    return {{"bitrate", bitrate}, {"quality", quality}, {"file_size", jsonOrNull(fileSize)}, {"path", path}};
}

QString CourseRecordedDownloadLink::toString() const
{
    return u'\n' + path + u'\n';
}
