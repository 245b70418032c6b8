#pragma once

#include <QString>

namespace tk {

// `value` with exactly `fractionDigits` digits after the point, as Dart's
// toStringAsFixed: rounded half away from zero on the exact binary value, so
// 2.675 (really 2.67499999…) gives "2.67" and 0.125 gives "0.13"; the sign
// stays on values that round to zero ("-0.00"). From 1e21 on, and for NaN and
// the infinities, the result is dartText(value). `fractionDigits` is clamped
// to Dart's range 0…20.
[[nodiscard]] QString toStringAsFixed(double value, int fractionDigits);

// The number toStringAsFixed(value, fractionDigits) reads back as, worked
// out without the text where the scaled value is an exact small integer
// (the common case); `value` itself where the text is no fixed-point number.
[[nodiscard]] double roundedAsFixed(double value, int fractionDigits);

} // namespace tk
