#pragma once

#include "app/models/payments/installment_plan.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"

#include <QList>
#include <QString>

#include <optional>

struct AllCourseData;
enum class PaymentItemType;

// Prices as course cards, overviews and checkout show and compute them.
// Amounts travel as texts, as the server sent them; these parse them where
// they must compute and give texts back. A price of "-10" marks a free item
// and passes through unchanged.
namespace UIHelper {

// The amount to pay for `course` with what the student chose: with
// instalments (an empty list too) the sum of their prices in decimal-number
// text form ("1500.0", "0.0" for none), whatever plans are also given;
// otherwise the pricing plan's price, or else the subscription plan's, or
// else the course's, each as its text form and "0" when it has none.
[[nodiscard]] QString calculateAmountForCourse(const AllCourseData& course,
                                               const std::optional<QList<InstallmentPlan>>& installments = std::nullopt,
                                               const std::optional<PricingPlan>& pricingPlan = std::nullopt,
                                               const std::optional<SubscriptionPlan>& subscriptionPlan = std::nullopt);

// The same amount before GST: the prices without GST of the course and the
// plans; instalments have none of their own, so with instalments this is
// calculateAmountForCourse's sum.
[[nodiscard]] QString
calculatePriceWithoutGstForCourse(const AllCourseData& course,
                                  const std::optional<QList<InstallmentPlan>>& installments = std::nullopt,
                                  const std::optional<PricingPlan>& pricingPlan = std::nullopt,
                                  const std::optional<SubscriptionPlan>& subscriptionPlan = std::nullopt);

// Whether a discount is shown: both texts are decimal numbers (surrounding
// blanks allowed) and strike > selling > 0. Blank or unparsable texts give
// false.
[[nodiscard]] bool isDiscoutValid(const QString& strikePrice, const QString& sellingPrice);

// The discount in whole percent, halves rounded away from zero, as text
// without decimals: "33" for 200 against 300. Note the order: the selling
// price first. "0" when a text is not a decimal number or the strike price
// is 0; negative when the selling price is higher (callers check
// isDiscoutValid first); a result too large to be finite is printed as
// Dart prints it ("-Infinity").
[[nodiscard]] QString calculateDiscountPercentage(const QString& sellingPrice, const QString& strikePrice);

// The referral credits of the stored profile that may go against `amount`,
// keeping at least 10 currency units to pay: the smaller of the credits and
// amount - 10, so 0 or less for an amount of 10 or less. No stored profile,
// or one without credits, has none. Throws tk::FormatError when the stored
// credits are not a text holding a whole number, and the store's errors.
[[nodiscard]] double getUsableCredits(double amount);

// What the payment gateway is told the order is for: a prefix by the item's
// kind directly followed by `title` ("Buying a Course : Physics"); empty,
// title and all, for kinds without one (linked and folder courses, the
// cart, test passes, workshops).
[[nodiscard]] QString getPaymentDescription(const QString& title, PaymentItemType type);

} // namespace UIHelper
