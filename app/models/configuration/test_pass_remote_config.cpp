#include "app/models/configuration/test_pass_remote_config.h"

#include "app/models/configuration/section_codec.h"

namespace {

using Section = TestPassRemoteConfig;
constexpr std::array kFields{LINDMAR_TEST_PASS_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};

} // namespace

TestPassRemoteConfig TestPassRemoteConfig::fromJson(const tk::Json& json)
{
    return readFields<Section>(json, kFields);
}

tk::Json TestPassRemoteConfig::toJson() const
{
    return writeFields<Section>(*this, kFields);
}
