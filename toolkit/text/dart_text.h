#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <concepts>
#include <cstddef>

namespace tk {

// Values as Dart's toString() prints them, which is what texts shown from
// server values and some request fields must match:
//   - doubles: the shortest digits that read back as the same double, with
//     ".0" on integral values ("1500.0", "-0.0", "0.1"); exponent form below
//     1e-6 and from 1e21 on ("1.5e-7", "1e+21"); "NaN", "Infinity", "-Infinity"
//   - integers plain, booleans "true"/"false", null "null"
//   - strings as they are, without quotes, also inside lists and maps
//   - lists "[4, 9]" and maps "{a: 1, b: [x, y]}", in member order.
[[nodiscard]] QString dartText(const Json& value);
[[nodiscard]] QString dartText(double value);
[[nodiscard]] QString dartText(const QString& value);
[[nodiscard]] QString dartText(std::nullptr_t);

template<std::integral Integer>
[[nodiscard]] QString dartText(Integer value)
{
    if constexpr (std::same_as<Integer, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else {
        return QString::number(value);
    }
}

} // namespace tk
