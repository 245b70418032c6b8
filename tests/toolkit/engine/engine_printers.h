#pragma once

#include <ostream>

namespace tk {

class EncodableValue;
struct MethodCall;
struct MethodError;

// Readable failure messages; in tk so that argument-dependent lookup finds them.
void PrintTo(const EncodableValue& value, std::ostream* out);
void PrintTo(const MethodCall& call, std::ostream* out);
void PrintTo(const MethodError& error, std::ostream* out);

} // namespace tk
