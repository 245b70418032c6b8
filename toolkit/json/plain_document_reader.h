#pragma once

#include "toolkit/json/json_fwd.h"

#include <optional>
#include <string_view>

namespace tk {

// Reads a well-formed JSON document in one pass, building each value in
// its place. It takes what replies are made of: UTF-8 text, the standard
// escapes, integers and decimals in the shortest grammar; for anything else
// (malformed text, a byte order mark, nesting deeper than kMaxJsonDepth, a
// number beyond the integer range or too large for a double) it gives up and
// returns nothing, and the caller hands the text to the full parser, which
// reports the fault or reads the rare form. A document it reads comes out as
// the full parser would make it, integer kinds and repeated keys included
// (the last value wins, at the first key's place).
[[nodiscard]] std::optional<Json> readPlainDocument(std::string_view text);

} // namespace tk
