#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace tk {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text in ASCII, or empty when it holds anything else (which no accepted
// form contains).
std::optional<std::string> ascii(QStringView text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) {
            return std::nullopt;
        }
        out += static_cast<char>(c.unicode());
    }
    return out;
}

// Reads an optional sign at `at`; true for '-'.
bool takeSign(std::string_view text, std::size_t& at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        return text[at++] == '-';
    }
    return false;
}

std::string_view takeDigits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return text.substr(start, at - start);
}

// The parts of a decimal floating-point text, checked against the grammar.
struct DecimalParts {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    bool exponentNegative = false;
    std::string_view exponent;
};

std::optional<DecimalParts> splitDecimal(std::string_view text)
{
    DecimalParts parts;
    std::size_t at = 0;
    parts.negative = takeSign(text, at);
    parts.integer = takeDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        parts.fraction = takeDigits(text, at);
    }
    if (parts.integer.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        parts.exponentNegative = takeSign(text, at);
        parts.exponent = takeDigits(text, at);
        if (parts.exponent.empty()) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return parts;
}

// Whether a number that from_chars found out of range is too large (rather
// than too small): its leading non-zero digit stands at a positive power of
// ten. Exponents are capped, which cannot change the answer for a number that
// is out of range at all.
bool overflows(const DecimalParts& parts)
{
    constexpr long long kExponentCap = 1'000'000'000;
    long long exponent = 0;
    for (const char c : parts.exponent) {
        exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
    }
    if (parts.exponentNegative) {
        exponent = -exponent;
    }
    const auto leading = parts.integer.find_first_not_of('0');
    if (leading != std::string_view::npos) {
        return exponent + static_cast<long long>(parts.integer.size() - leading) > 0;
    }
    const auto fractionLeading = parts.fraction.find_first_not_of('0');
    return exponent - static_cast<long long>(fractionLeading) > 0;
}

} // namespace

std::optional<qint64> parseInteger(QStringView text)
{
    const auto bytes = ascii(text);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string_view whole(*bytes);
    std::size_t at = 0;
    const bool negative = takeSign(whole, at);
    const std::string_view digits = takeDigits(whole, at);
    if (digits.empty() || at != whole.size()) {
        return std::nullopt;
    }
    // from_chars takes a '-' but no '+'.
    const std::string_view number = negative ? whole : digits;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseDouble(QStringView text)
{
    const auto bytes = ascii(text);
    if (!bytes) {
        return std::nullopt;
    }
    const auto parts = splitDecimal(*bytes);
    if (!parts) {
        return std::nullopt;
    }
    // from_chars takes no '+'; the sign is put back below.
    const bool hasSign = bytes->front() == '+' || bytes->front() == '-';
    const std::string_view unsignedText = std::string_view(*bytes).substr(hasSign ? 1 : 0);
    double magnitude = 0;
    const auto [end, error] = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), magnitude,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        magnitude = overflows(*parts) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != unsignedText.data() + unsignedText.size()) {
        return std::nullopt;
    }
    return parts->negative ? -magnitude : magnitude;
}

} // namespace tk
