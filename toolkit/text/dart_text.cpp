#include "toolkit/text/dart_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace tk {
namespace {

// Where Dart (like JavaScript) leaves plain decimal notation: the decimal
// exponent of the leading digit must lie in [-6, 21).
constexpr int kLowestPlainExponent = -6;
constexpr int kFirstExponentForm = 21;

template<typename Elements, typename AppendElement>
void appendJoined(QString& out, QChar open, const Elements& elements, QChar close, AppendElement appendElement)
{
    out += open;
    bool first = true;
    for (const auto& element : elements) {
        if (!first) {
            out += u", ";
        }
        first = false;
        appendElement(element);
    }
    out += close;
}

void append(QString& out, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += u"null";
        return;
    case Json::value_t::boolean:
        out += dartText(value.get<bool>());
        return;
    case Json::value_t::number_integer:
        out += dartText(value.get<std::int64_t>());
        return;
    case Json::value_t::number_unsigned:
        out += dartText(value.get<std::uint64_t>());
        return;
    case Json::value_t::number_float:
        out += dartText(value.get<double>());
        return;
    case Json::value_t::string:
        out += QString::fromStdString(value.get_ref<const std::string&>());
        return;
    case Json::value_t::array:
        appendJoined(out, u'[', value, u']', [&](const Json& element) { append(out, element); });
        return;
    case Json::value_t::object:
        appendJoined(out, u'{', value.items(), u'}', [&](const auto& member) {
            out += QString::fromStdString(member.key());
            out += u": ";
            append(out, member.value());
        });
        return;
    case Json::value_t::binary:
        appendJoined(out, u'[', value.get_binary(), u']', [&](std::uint8_t byte) { out += dartText(byte); });
        return;
    }
}

} // namespace

QString dartText(const Json& value)
{
    QString out;
    append(out, value);
    return out;
}

QString dartText(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    if (value == 0) {
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    }

    // Shortest round-trip digits in the form d[.ddd]e±x.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto exponentAt = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, exponentAt)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const auto exponentText = scientific.substr(exponentAt + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    const int digitCount = static_cast<int>(digits.size());
    // Digits before the decimal point in plain notation (zero or less when the
    // number is below 1).
    const int pointPosition = exponent + 1;
    std::string text = std::signbit(value) ? "-" : "";
    if (exponent >= kFirstExponentForm || exponent < kLowestPlainExponent) {
        text += digits.front();
        if (digitCount > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += exponent >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(exponent));
    } else if (pointPosition <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-pointPosition), '0');
        text += digits;
    } else if (pointPosition >= digitCount) {
        text += digits;
        text.append(static_cast<std::size_t>(pointPosition - digitCount), '0');
        text += ".0";
    } else {
        text += digits.substr(0, static_cast<std::size_t>(pointPosition));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(pointPosition));
    }
    return QString::fromLatin1(text);
}

QString dartText(const QString& value)
{
    return value;
}

QString dartText(std::nullptr_t)
{
    return QStringLiteral("null");
}

} // namespace tk
