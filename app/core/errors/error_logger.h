#pragma once

#include "app/core/errors/app_error_codes.h"
#include "toolkit/json/json.h"

#include <QString>

#include <exception>
#include <optional>

namespace ErrorLogger {

// Writes the failure to the debug log and, unless its severity is optional,
// reports it to the crash reports of the flavor's Firebase app: the custom keys
// "error_code" and "severity", one custom key per member of `context` (an
// object; its values in their Dart text form, so false is "false"), then the
// error (`error`'s text, or the developer message without one) with `stackTrace`,
// fatal exactly for fatal codes, the code's name as the reason. The keys stay
// for later reports of the run. Returns at once and does not fail for a report
// that cannot be made: that writes a debug line and is dropped. Throws
// std::invalid_argument only for a `code` that is not one of the enumerators.
void log(AppErrorCode code, tk::Json context = tk::Json::object(), std::exception_ptr error = nullptr,
         std::optional<QString> stackTrace = std::nullopt);

} // namespace ErrorLogger
