#include "toolkit/text/fixed_decimal.h"

#include "toolkit/text/dart_text.h"

#include <algorithm>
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

} // namespace tk
