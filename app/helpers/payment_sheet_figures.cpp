/*
 * Turns the texts of a payment request into numbers and derives the sheet's lines and total from
 * them. The running total covers the item alone; test pass, fees and add-ons are added when the
 * shown total is asked for. Switches, credits and coupons change the figures in place, and a
 * coupon deducts from whatever the total is then, so applying a second one without resetTotal
 * stacks the two deductions.
 */
#include "app/helpers/payment_sheet_figures.h"

#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/discount_data_model.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// A decimal text read as the sheet reads it (blanks around it allowed); none
// for anything else, infinities included.
std::optional<double> sheetNumber(const QString& text)
{
    // " 99.50 " gives 99.5; an empty text gives none.
    const std::optional<double> value = tk::parseDouble(QStringView(text).trimmed());
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double sheetNumberOr(const QString& text, double fallback)
{
    return sheetNumber(text).value_or(fallback);
}

// A server value in its text form; none for null.
std::optional<QString> valueText(const tk::Json& value)
{
    if (value.is_null())
        return std::nullopt;
    return tk::dartText(value);
}

// A fee is charged when its text is given, is not zero and is not negative.
bool chargesFee(const std::optional<QString>& text)
{
    return text && !UIHelper::isStringNOE(*text) && *text != u"0" && *text != u"0.00" && !text->contains(u'-');
}

// A coupon's number is in use unless it is null, blank or "0".
std::optional<QString> couponNumber(const tk::Json& value)
{
    std::optional<QString> text = valueText(value);
    if (!text || UIHelper::isStringNOE(*text) || *text == u"0")
        return std::nullopt;
    return text;
}

// What the percentage fee is worked out on: the chosen pricing plan's price,
// else the subscription plan's, else the amount.
double kickerBase(const CommonPaymentModel& model, double amount)
{
    // A plan price that does not read falls through to the next source: plan "abc", subscription
    // "800" and amount 500 give 800.
    if (model.coursePricingPlan) {
        if (const std::optional<QString> price = valueText(model.coursePricingPlan->price))
            if (const std::optional<double> value = sheetNumber(*price))
                return *value;
    }
    if (model.subscriptionPlan && model.subscriptionPlan->price)
        if (const std::optional<double> value = sheetNumber(*model.subscriptionPlan->price))
            return *value;
    return amount;
}

// An amount a gateway can be asked for: finite, not negative, in whole
// paise (the tolerance absorbs the binary rounding of decimal texts) and
// below the gateways' limit.
bool isPayableFigure(double value)
{
    if (!std::isfinite(value) || value < 0 || value > PaymentSheetFigures::kMaxPayableAmount)
        return false;
    // 19.99 times 100 may land a hair off 1999 and still passes; 19.995 gives about 1999.5 and
    // fails.
    const double paise = value * 100;
    return std::abs(paise - std::round(paise)) < 1e-6;
}

QList<double> addOnPrices(const CommonPaymentModel& model)
{
    QList<double> prices;
    // A null or unreadable price counts as 0, so the add-on stays in the list but adds nothing.
    for (const UpsellItem& item : model.upsellItems.value_or(QList<UpsellItem>()))
        prices.append(sheetNumberOr(valueText(item.price).value_or(QString()), 0));
    return prices;
}

// The coupon's deduction from `total`, before its cap; none when a number it
// uses does not read. Without a flat price or a percentage it is `kept`.
std::optional<double> couponDeduction(const DiscountDataModel& coupon, double total, double kept)
{
    // A flat price wins over a percentage, and one that does not read voids the deduction instead
    // of trying the percentage.
    if (const std::optional<QString> flat = couponNumber(coupon.flatPrice)) {
        const std::optional<double> value = sheetNumber(*flat);
        return value ? std::optional<double>(std::ceil(*value)) : std::nullopt;
    }
    if (const std::optional<QString> percent = couponNumber(coupon.percentOff)) {
        const std::optional<double> value = sheetNumber(*percent);
        // Rounded up to a whole unit: 15 percent of 999 is 149.85, so 150 is taken off.
        return value ? std::optional<double>(std::ceil(total * (*value / 100))) : std::nullopt;
    }
    return kept;
}

} // namespace

PaymentSheetSwitches PaymentSheetSwitches::of(const ConfigurationModel& configuration)
{
    return {.showTestpass = !isOn(configuration.testPassRemoteConfig.TEST_PASS_MANDATORY),
            .isDiscountEnabled = isNotZero(configuration.basicRemoteConfig.ENABLE_DISCOUNT),
            .hideQrPayment = isOn(configuration.basicRemoteConfig.HIDE_QR_PAYMENT),
            .isReferEarnEnabled = configuration.enableReferEarn};
}

std::optional<PaymentSheetFigures> PaymentSheetFigures::of(const CommonPaymentModel& model)
{
    // The amount is the one text that must read; the other prices and fees fall back to a default.
    const std::optional<double> amount = sheetNumber(model.amount);
    if (!amount)
        return std::nullopt;
    PaymentSheetFigures figures;
    figures.m_title = model.title;
    figures.m_symbol = Strings::rupeeSymbol(model.currency);
    figures.m_modelTestpassPrice = model.testpassPrice;
    figures.m_sellsTestpass = model.isTestpassSelected && !model.isTestpassDirectPurchase;
    figures.amount = *amount;
    const QList<double> addOns = addOnPrices(model);
    figures.addOns = std::accumulate(addOns.begin(), addOns.end(), 0.0);
    // Checked one by one because a sum can hide a bad part: two add-ons of 10.005 make 20.01,
    // which alone would pass. An empty list passes.
    figures.m_addOnPricesPayable = std::all_of(addOns.begin(), addOns.end(), isPayableFigure);
    figures.hasAddOns = figures.addOns > 0;

    const std::optional<QString>& withoutGst = model.priceWithoutGst;
    // "-1" stands for no separate price. With amount 1180 and 1000 without GST the tax is 180;
    // with none given the whole amount is the price and the tax is 0.
    const std::optional<double> priceWithoutGst =
        withoutGst && !UIHelper::isStringNOE(*withoutGst) && *withoutGst != u"-1" ? sheetNumber(*withoutGst)
                                                                                  : std::nullopt;
    figures.priceWithoutGst = priceWithoutGst.value_or(*amount);
    figures.gst = priceWithoutGst ? *amount - *priceWithoutGst : 0;

    const std::optional<double> kickerPercent = chargesFee(model.kicker) ? sheetNumber(model.kicker) : std::nullopt;
    figures.hasKicker = kickerPercent.has_value();
    figures.m_kickerPercent = kickerPercent.value_or(0);
    // The fee text is a percentage: 2 percent of 999 is 19.98, rounded to 20. The result is kept
    // apart so that resetTotal can bring it back after a coupon changed the fee.
    if (figures.hasKicker)
        figures.m_setUpKicker = std::round(kickerBase(model, *amount) * (figures.m_kickerPercent / 100));
    figures.kicker = figures.m_setUpKicker;

    const std::optional<double> zelPrice = chargesFee(model.zelPrice) ? sheetNumber(*model.zelPrice) : std::nullopt;
    figures.hasZEL = zelPrice.has_value();
    figures.zelPrice = zelPrice.value_or(0);
    figures.total = *amount;
    return figures;
}

void PaymentSheetFigures::applySwitches(const PaymentSheetSwitches& switches)
{
    m_showTestpass = switches.showTestpass;
    // The model's pass price reaches the shown total only through here, so this must run before
    // the total is read. A hidden pass counts as 0.
    testpassPrice = switches.showTestpass ? m_modelTestpassPrice : 0;
}

void PaymentSheetFigures::resetTotal()
{
    // Discount and cap keep their last values; only the total and the percentage fee go back.
    total = amount;
    kicker = m_setUpKicker;
}

void PaymentSheetFigures::applyCredits(double remainingAmount)
{
    // Replaces the total and leaves the percentage fee as it was.
    total = remainingAmount;
}

QString PaymentSheetFigures::applyCoupon(const DiscountDataModel& coupon)
{
    QString message = coupon.couponMsg;
    std::optional<double> deduction = couponDeduction(coupon, total, discount);
    std::optional<double> cap;
    if (const std::optional<QString> capText = couponNumber(coupon.maxdiscount)) {
        cap = sheetNumber(*capText);
        // An unreadable cap voids the whole coupon, since the deduction could not be limited.
        if (!cap)
            deduction.reset();
    }
    if (!deduction) {
        // Total and fee stay untouched on this path.
        discount = 0;
        return message;
    }
    discount = *deduction;
    if (cap && *cap > 0) {
        maxDiscount = *cap;
        // With a total of 1000, 30 percent off and a cap of 200, the deduction of 300 is cut to
        // 200 and the total becomes 800.
        discount = std::min(discount, maxDiscount);
        message = QStringLiteral("Flat ") + m_symbol + tk::dartText(maxDiscount) + QStringLiteral(" off ! ");
    }
    total = std::ceil(total - discount);
    // The fee now follows the discounted total, not the plan price used at set-up, and is rounded
    // up: 2 percent of 800 is 16.
    if (hasKicker)
        kicker = std::ceil(total * (m_kickerPercent / 100));
    return message;
}

bool PaymentSheetFigures::isPayable() const
{
    // A discount above the total makes the total negative, as 500 off 300 does, and so fails the
    // check.
    const double figures[] = {amount, kicker, zelPrice, addOns, testpassPrice, discount, total, shownTotal()};
    return m_addOnPricesPayable && std::all_of(std::begin(figures), std::end(figures), isPayableFigure);
}

double PaymentSheetFigures::shownTotal() const
{
    // The discount is not subtracted here because applyCoupon already took it out of the total.
    return total + testpassPrice + zelPrice + kicker + addOns;
}

QString PaymentSheetFigures::amountText(double value) const
{
    return m_symbol + u' ' + tk::dartText(value);
}

QList<PaymentSheetLine> PaymentSheetFigures::lines(bool showsDiscount, std::optional<double> creditsUsed) const
{
    using Look = PaymentSheetLine::Look;
    // Price shows the figure before tax only when a GST line follows, so the two add up to the
    // amount.
    QList<PaymentSheetLine> shown{
        {.label = m_title, .look = Look::title},
        {.label = QStringLiteral("Price"), .value = amountText(gst != 0 ? priceWithoutGst : amount)}};
    if (gst != 0)
        shown.append({.label = QStringLiteral("GST"), .value = amountText(gst)});
    if (showsDiscount)
        shown.append({.label = QStringLiteral("Discount"), .value = QStringLiteral("-  ") + amountText(discount)});
    if (m_sellsTestpass && m_showTestpass)
        shown.append({.label = QStringLiteral("Testpass"), .value = QStringLiteral("+ ") + amountText(testpassPrice)});
    if (hasKicker || hasZEL)
        shown.append({.label = QStringLiteral("Internet Handling Fees"),
                      .value = QStringLiteral("+ ") + amountText(kicker + zelPrice)});
    if (hasAddOns)
        shown.append({.label = QStringLiteral("Add Ons"), .value = QStringLiteral("+ ") + amountText(addOns)});
    // For display only: applyCredits has to have lowered the total already, as nothing is
    // subtracted here.
    if (creditsUsed)
        shown.append({.label = QStringLiteral("Credits"), .value = QStringLiteral("-  ") + amountText(*creditsUsed)});
    shown.append({.label = QStringLiteral("Total"), .value = amountText(shownTotal()), .look = Look::total});
    return shown;
}
