/*
 * Ties the "course" record to JSON through one compile-time table expanded from the header's key
 * list. Reading and writing use the same table, so a key added to the list reaches both directions
 * at once.
 */
#include "app/models/configuration/course_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kCourseRemoteConfigFields = [] {
    using Section = CourseRemoteConfig;
    // std::array deduces its element type only if all entries agree, so LINDMAR_SECTION_FIELD must
    // yield one type for the RemoteText keys and the QString key alike.
    return std::array{LINDMAR_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

bool CourseRemoteConfig::opensPdfsInSecondaryViewer() const
{
    return isOn(PDF_OPEN_DIRECTLY_ON_WEB_IOS) || isOn(PDF_OPEN_DIRECTLY_ON_WEB) || isOn(USE_SECONDARY_PDF_VIEWER_IOS);
}

CourseRemoteConfig CourseRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<CourseRemoteConfig>(json, kCourseRemoteConfigFields);
}

tk::Json CourseRemoteConfig::toJson() const
{
    return writeFields<CourseRemoteConfig>(*this, kCourseRemoteConfigFields);
}
