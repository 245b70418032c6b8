#pragma once

#include <QString>

#include <optional>

struct WorkShop;

// What the workshop screens derive from a workshop's values, each read
// through its text form, so 1 and "1" are alike.
namespace workshop_terms {

// The price is "0", "-10" or "-3".
[[nodiscard]] bool isFree(const WorkShop& workshop);
// "FREE" when free, else "₹", a blank and the price.
[[nodiscard]] QString priceLabel(const WorkShop& workshop);
// The list price and the price are decimal numbers and mrp > price > 0.
[[nodiscard]] bool isDiscountValid(const WorkShop& workshop);
// The whole percentage off the list price, halves away from zero.
[[nodiscard]] QString discountPercentage(const WorkShop& workshop);
[[nodiscard]] bool isPurchased(const WorkShop& workshop);
// Not bought ("0") and "allow_payment" is "1".
[[nodiscard]] bool canBuy(const WorkShop& workshop);
[[nodiscard]] bool isRecurring(const WorkShop& workshop);

// `duration` as a whole number of minutes; none for any other text.
[[nodiscard]] std::optional<int> wholeMinutes(const std::optional<QString>& duration);
// Below an hour "45min", from 60 minutes on the whole hours, truncated:
// "1hr" for 90.
[[nodiscard]] QString durationLabel(int minutes);

// The card's plain-text summary of an HTML description: the body's text,
// trimmed; beyond 150 characters its first 150, cut back to the last blank
// when one follows the first character, then "…/".
[[nodiscard]] QString twoLineSummary(const QString& description);

} // namespace workshop_terms
