#pragma once

#include "toolkit/json/json_fwd.h"

#include <string_view>

namespace tk {

// What a reader asks a JSON member to be. Integer is strict about int versus
// double as Dart is: 3.0 is a double, not an integer. Number takes both, as
// Dart's `(x as num).toDouble()` does. Null is never of any kind.
enum class JsonKind { Text, Integer, Number, Boolean, Object, List };

[[nodiscard]] bool isKind(const Json& value, JsonKind kind);

// "a string", "an integer", ... for messages.
[[nodiscard]] std::string_view kindName(JsonKind kind);

// What `value` is, for messages: "null", "a boolean", "an integer", "a double",
// "a string", "a list" or "an object".
[[nodiscard]] std::string_view describeKind(const Json& value);

// The member `key` of `object`; nullptr when `object` is not an object or the
// member is absent or null (the readers treat absent and null alike).
[[nodiscard]] const Json* findMember(const Json& object, std::string_view key);

// The member `key` as it is, or a null value when findMember finds nothing.
[[nodiscard]] const Json& memberOrNull(const Json& object, std::string_view key);

} // namespace tk
