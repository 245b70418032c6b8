/*
 * Maps the section's members to their JSON keys with a table fixed at compile time. Values pass
 * through as texts, so a price such as "49.50" is neither parsed nor rounded.
 */
#include "app/models/configuration/test_pass_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

constexpr auto kTestPassRemoteConfigFields = [] {
    using Section = TestPassRemoteConfig;
    return std::array{LINDMAR_TEST_PASS_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
}();

} // namespace

TestPassRemoteConfig TestPassRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<TestPassRemoteConfig>(json, kTestPassRemoteConfigFields);
}

tk::Json TestPassRemoteConfig::toJson() const
{
    return writeFields<TestPassRemoteConfig>(*this, kTestPassRemoteConfigFields);
}
