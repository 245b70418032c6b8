#pragma once

#include "toolkit/json/json_fwd.h"

namespace tk {

// Leaves `json` null, its tree destroyed from the leaves up, for the body of
// a long reply once it has been read. nlohmann's own destruction first moves
// every value of a tree onto a stack of its own, which costs a tree of a
// thousand records about as much as reading it.
void dropJson(Json& json);

} // namespace tk
