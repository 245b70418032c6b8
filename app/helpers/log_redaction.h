#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>
#include <QStringView>

// Passwords, codes and tokens never reach a log line or a crash report: the
// members and headers named password, newpassword, otp, token, devicetoken,
// Authorization and User-ID (any case) have their values replaced by
// "[redacted]" before anything is written.
namespace LogRedaction {

inline constexpr QLatin1StringView kRedacted{"[redacted]"};

[[nodiscard]] bool isSecretName(QStringView name);
// `value` with every secret member, at any depth, redacted.
[[nodiscard]] tk::Json redact(tk::Json value);
// `text` with the value after each secret name written as `name=value`,
// `name: value` or `"name": "value"` redacted, for lines built from parts.
[[nodiscard]] QString redactText(QString text);

} // namespace LogRedaction
