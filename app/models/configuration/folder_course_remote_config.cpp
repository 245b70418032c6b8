/*
 * Supplies the five tab titles of the "folder_course" section with their built-in fallbacks, and
 * moves the section to and from JSON through one shared key table. The fallbacks are applied on
 * each call and not stored, so toJson still writes what the server sent.
 */
#include "app/models/configuration/folder_course_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kFolderCourseRemoteConfigFields = [] {
    using Section = FolderCourseRemoteConfig;
    return std::array{LINDMAR_FOLDER_COURSE_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

QString FolderCourseRemoteConfig::feedTabTitle() const
{
    // nonEmptyOr rather than value_or, so that a title sent as an empty text does not leave the
    // tab without a name.
    return nonEmptyOr(FC_FEED_TITLE, QStringLiteral("Feed"));
}

QString FolderCourseRemoteConfig::telegramTabTitle() const
{
    return nonEmptyOr(FC_TELEGRAM_TITLE, QStringLiteral("Telegram"));
}

QString FolderCourseRemoteConfig::allDoubtsTabTitle() const
{
    return nonEmptyOr(FC_ALL_DOUBTS_TITLE, QStringLiteral("All Doubts"));
}

QString FolderCourseRemoteConfig::myDoubtsTabTitle() const
{
    return nonEmptyOr(FC_MY_DOUBTS_TITLE, QStringLiteral("My Doubts"));
}

QString FolderCourseRemoteConfig::groupsTabTitle() const
{
    return nonEmptyOr(FC_GROUPS_TITLE, QStringLiteral("Groups"));
}

FolderCourseRemoteConfig FolderCourseRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<FolderCourseRemoteConfig>(json, kFolderCourseRemoteConfigFields);
}

tk::Json FolderCourseRemoteConfig::toJson() const
{
    return writeFields<FolderCourseRemoteConfig>(*this, kFolderCourseRemoteConfigFields);
}
