#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// How the course purchase reads the numbers of a course record, which come
// as texts: blanks around a number are allowed, nothing else is.
namespace purchase_numbers {

// A decimal number; "NaN" reads as not-a-number, which the price test lets
// through. None for anything else that is not a decimal number.
[[nodiscard]] std::optional<double> decimal(const QString& text);

// A whole number; none for anything else, "5.0" included.
[[nodiscard]] std::optional<qint64> wholeNumber(const QString& text);

// `first` plus `second`, each read as a number: when both are whole numbers
// the sum is written as a whole number ("2999" and "200" give "3199"),
// otherwise as a decimal text ("1500.0" and "200" give "1700.0"). None when
// either does not read as a number.
[[nodiscard]] std::optional<QString> sum(const QString& first, const QString& second);

} // namespace purchase_numbers
