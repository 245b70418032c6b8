/*
 * Binds the section's members to their JSON keys in one table that serves both reading and
 * writing, and supplies the one defaulted title.
 */
#include "app/models/configuration/paid_course_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kPaidCourseRemoteConfigFields = [] {
    using Section = PaidCourseRemoteConfig;
    return std::array{LINDMAR_PAID_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

QString PaidCourseRemoteConfig::doubtBuddyTabTitle() const
{
    // The default replaces only a missing title; a title sent as empty text stays empty, unlike
    // with nonEmptyOr.
    return PC_DOUBT_BUDDY_TITLE.value_or(QStringLiteral("DoravUvezo"));
}

PaidCourseRemoteConfig PaidCourseRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<PaidCourseRemoteConfig>(json, kPaidCourseRemoteConfigFields);
}

tk::Json PaidCourseRemoteConfig::toJson() const
{
    return writeFields<PaidCourseRemoteConfig>(*this, kPaidCourseRemoteConfigFields);
}
