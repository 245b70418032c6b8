/*
 * Parses trimmed texts as numbers and adds two of them, trying exact 64-bit integers first and
 * doubles second.
 */
#include "app/helpers/purchase_numbers.h"

#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <QStringView>

#include <limits>

namespace purchase_numbers {

std::optional<double> decimal(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    // Matched by exact spelling, before the general parser sees the text.
    if (trimmed == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    return tk::parseDouble(trimmed);
}

std::optional<qint64> wholeNumber(const QString& text)
{
    return tk::parseInteger(QStringView(text).trimmed());
}

std::optional<QString> sum(const QString& first, const QString& second)
{
    const std::optional<qint64> firstWhole = wholeNumber(first);
    const std::optional<qint64> secondWhole = wholeNumber(second);
    qint64 wholeSum = 0;
    // A sum beyond the qint64 range falls through to the double path, so it comes back rounded,
    // not wrapped.
    if (firstWhole && secondWhole && !qAddOverflow(*firstWhole, *secondWhole, &wholeSum))
        return QString::number(wholeSum);
    const std::optional<double> firstDecimal = decimal(first);
    const std::optional<double> secondDecimal = decimal(second);
    // A NaN operand does hold a value, so it passes this test and makes the sum NaN.
    if (!firstDecimal || !secondDecimal)
        return std::nullopt;
    return tk::dartText(*firstDecimal + *secondDecimal);
}

} // namespace purchase_numbers
