/*
 * Converts this section to and from JSON through one compile-time table; the list macro supplies
 * each member pointer together with its key, so parsing and writing cannot drift apart.
 */
#include "app/models/configuration/social_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kSocialRemoteConfigFields = [] {
    using Section = SocialRemoteConfig;
    return std::array{LINDMAR_SOCIAL_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

SocialRemoteConfig SocialRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<SocialRemoteConfig>(json, kSocialRemoteConfigFields);
}

tk::Json SocialRemoteConfig::toJson() const
{
    return writeFields<SocialRemoteConfig>(*this, kSocialRemoteConfigFields);
}
