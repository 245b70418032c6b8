#include "toolkit/text/fixed_decimal.h"

#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tk {
namespace {

constexpr int kMaxFractionDigits = 20;
constexpr double kFirstExponentValue = 1e21;
// A double's exact decimal expansion never has more fraction digits than this
// (the smallest subnormal is 2^-1074), so printing this many does not round.
constexpr int kExactFractionDigits = 1074;
// Below this every half-integer is a double, so a scaled value that is not
// one rounds like the exact product it stands for.
constexpr double kExactHalves = 0x1p51;
// Powers of ten up to here are doubles.
constexpr int kExactPowersOfTen = 22;
// Those powers, looked up rather than computed for every rounding.
constexpr std::array<double, kExactPowersOfTen + 1> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

QString toStringAsFixed(double value, int fractionDigits)
{
    if (!std::isfinite(value) || std::abs(value) >= kFirstExponentValue) {
        return dartText(value);
    }
    const int digits = std::clamp(fractionDigits, 0, kMaxFractionDigits);

    // printf and to_chars round exact ties to even; Dart rounds them away from
    // zero, so round the exact expansion by hand.
    char exact[32 + kExactFractionDigits];
    const auto written =
        std::to_chars(exact, exact + sizeof exact, std::abs(value), std::chars_format::fixed, kExactFractionDigits);
    std::string text(exact, static_cast<std::size_t>(written.ptr - exact));
    const std::size_t point = text.find('.');
    const bool roundUp = text[point + 1 + static_cast<std::size_t>(digits)] >= '5';
    text.resize(point + 1 + static_cast<std::size_t>(digits));
    if (digits == 0) {
        text.pop_back();
    }
    if (roundUp) {
        auto position = text.rbegin();
        for (; position != text.rend(); ++position) {
            if (*position == '.') {
                continue;
            }
            if (*position != '9') {
                ++*position;
                break;
            }
            *position = '0';
        }
        if (position == text.rend()) {
            text.insert(text.begin(), '1');
        }
    }
    if (std::signbit(value)) {
        text.insert(text.begin(), '-');
    }
    return QString::fromLatin1(text);
}

double roundedAsFixed(double value, int fractionDigits)
{
    const int digits = std::clamp(fractionDigits, 0, kMaxFractionDigits);
    if (std::isfinite(value) && std::abs(value) < kFirstExponentValue && digits <= kExactPowersOfTen) {
        const double scale = kPowersOfTen[std::size_t(digits)];
        const double scaled = value * scale;
        if (std::abs(scaled) < kExactHalves) {
            // The product exactly is scaled + error.
            const double error = std::fma(value, scale, -scaled);
            double whole = std::round(scaled);
            const bool tie = std::abs(scaled - std::trunc(scaled)) == 0.5;
            if (tie && error != 0 && std::signbit(error) != std::signbit(scaled)) {
                whole = std::trunc(scaled);
            }
            // A correctly rounded quotient, as reading the digits back gives;
            // the sign of the value stays on a zero.
            return std::copysign(whole / scale, value);
        }
    }
    return parseDouble(toStringAsFixed(value, fractionDigits)).value_or(value);
}

} // namespace tk
