#pragma once

#include "tests/support/fixture_file.h"
#include "toolkit/json/json.h"

namespace samples {

// The "data" object of a "get/configuration" answer as the server sends it:
// flags as texts and numbers, every section, some values null or left out,
// and keys this client does not know.
inline tk::Json serverConfiguration()
{
    return ts::fixtureJson(QStringLiteral("configuration/get_configuration.json")).at("data");
}

} // namespace samples
