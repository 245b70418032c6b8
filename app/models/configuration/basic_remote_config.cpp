/*
 * Expands the header's key list into the field table that reading and writing share, so a key
 * added there reaches the members and both conversions at once.
 */
#include "app/models/configuration/basic_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kBasicRemoteConfigFields = [] {
    using Section = BasicRemoteConfig;
    return std::array{LINDMAR_BASIC_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

bool BasicRemoteConfig::showsUseAiButton() const
{
    // The presence test comes first because isNotZero alone lets an absent value pass: absent, ""
    // and "0" hide the button, "1" or "yes" allows it.
    return SHOW_USE_AI_BUTTON && !SHOW_USE_AI_BUTTON->isEmpty() && isNotZero(SHOW_USE_AI_BUTTON);
}

BasicRemoteConfig BasicRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<BasicRemoteConfig>(json, kBasicRemoteConfigFields);
}

tk::Json BasicRemoteConfig::toJson() const
{
    return writeFields<BasicRemoteConfig>(*this, kBasicRemoteConfigFields);
}
