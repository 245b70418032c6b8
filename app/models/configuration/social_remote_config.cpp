#include "app/models/configuration/social_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

using Section = SocialRemoteConfig;
constexpr std::array kFields{LINDMAR_SOCIAL_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};

} // namespace

SocialRemoteConfig SocialRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<Section>(json, kFields);
}

tk::Json SocialRemoteConfig::toJson() const
{
    return writeFields<Section>(*this, kFields);
}
