#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tk {

// The number `text` spells, or empty when it is anything else. Only the plain
// decimal forms are taken; there is no trimming, no "0x", no "_" and no
// locale.

// An optional sign and digits: "42", "-7", "+0012". Values outside the int64
// range give empty.
[[nodiscard]] std::optional<qint64> parseInteger(QStringView text);

// An optional sign, digits with an optional fraction (".5" and "5." too), and
// an optional exponent: "1.5", "-2e10", "3E-4". Not "inf", "nan",
// "Infinity" or hex. As in Dart, magnitudes too large for a double give the
// signed infinity and too small ones the signed zero.
[[nodiscard]] std::optional<double> parseDouble(QStringView text);

} // namespace tk
