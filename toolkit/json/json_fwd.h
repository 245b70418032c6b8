#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tk {

// The JSON value of the wire format and of every record. Members keep their
// order and 1 and 1.0 stay distinct (an integer and a double), as the server
// and the texts shown from its values depend on both.
using Json = nlohmann::ordered_json;

} // namespace tk
