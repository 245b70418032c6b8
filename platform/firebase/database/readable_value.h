#pragma once

#include "toolkit/json/json_fwd.h"

namespace firebase {

// A stored value as the database hands it out: an object whose keys are all
// whole numbers ("0", "1", ... without leading zeros) becomes a list when more
// than half of the slots from 0 to its highest key are filled, the missing
// ones null. Applied at every depth.
[[nodiscard]] tk::Json readableValue(const tk::Json& stored);

} // namespace firebase
