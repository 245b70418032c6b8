#pragma once

#include "toolkit/json/format_error.h"

#include <optional>
#include <string>

namespace ts {

// The path of the tk::FormatError that `parse` throws, or none when it throws
// nothing. Any other exception passes through.
template<typename Parse>
[[nodiscard]] std::optional<std::string> formatErrorPath(Parse parse)
{
    try {
        (void)parse();
    } catch (const tk::FormatError& error) {
        return error.path();
    }
    return std::nullopt;
}

} // namespace ts
