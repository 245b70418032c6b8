/*
 * Maps a quality and its still enciphered path to and from JSON; the path is kept as it came, so
 * toString writes the enciphered form too.
 */
#include "app/models/video/course_recorded_encrypted_link.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

CourseRecordedEncryptedLink CourseRecordedEncryptedLink::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    return {.quality = read.text("quality"), .path = read.text("path")};
}

tk::Json CourseRecordedEncryptedLink::toJson() const
{
    return {{"quality", quality}, {"path", path}};
}

QString CourseRecordedEncryptedLink::toString() const
{
    return u"encrypted link : " + path;
}
