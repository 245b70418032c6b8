#pragma once

#include <QList>
#include <QString>

#include <optional>

struct CommonPaymentModel;
struct ConfigurationModel;
struct DiscountDataModel;

// What the remote configuration switches on the payment sheet; a default
// value is what the sheet uses before (or without) a cached configuration.
struct PaymentSheetSwitches final {
    // False when the test pass is always included (TEST_PASS_MANDATORY "1"):
    // its price is then neither a line nor part of the total.
    bool showTestpass = true;
    bool isDiscountEnabled = true;
    bool hideQrPayment = false;
    bool isReferEarnEnabled = false;

    [[nodiscard]] static PaymentSheetSwitches of(const ConfigurationModel& configuration);

    friend bool operator==(const PaymentSheetSwitches&, const PaymentSheetSwitches&) = default;
};

// One line of the sheet's price breakdown, top to bottom.
struct PaymentSheetLine final {
    enum class Look { title, plain, total };

    QString label;
    // Empty for the title.
    QString value;
    Look look = Look::plain;

    friend bool operator==(const PaymentSheetLine&, const PaymentSheetLine&) = default;
};

// The payment sheet's figures for one purchase, in double precision from the
// model's texts. They are for the student's information only: checkout
// sends the model's own fields and the server fixes what is charged, so a
// coupon larger than the amount leaves a negative total on display.
//
// Texts that do not read as numbers: a fee, zel price, add-on or plan price
// counts as none (a plan then falls back to the next base); a price without
// GST counts as none given; a coupon whose numbers do not read takes nothing
// off. An amount that does not read leaves nothing to compute (of() is
// empty).
struct PaymentSheetFigures final {
    // Below the largest single payment the gateways take.
    static constexpr double kMaxPayableAmount = 10'000'000;

    double amount = 0;
    double priceWithoutGst = 0;
    double gst = 0;
    // The percentage fee as an amount; the percentage itself is kept apart.
    double kicker = 0;
    double zelPrice = 0;
    double addOns = 0;
    double testpassPrice = 0;
    double discount = 0;
    double maxDiscount = 0;
    // The payable base: the amount after a coupon or after credits.
    double total = 0;
    bool hasKicker = false;
    bool hasZEL = false;
    bool hasAddOns = false;

    [[nodiscard]] static std::optional<PaymentSheetFigures> of(const CommonPaymentModel& model);

    // Takes the switches read after the first drawing: the test pass's price
    // counts only while it is shown.
    void applySwitches(const PaymentSheetSwitches& switches);
    // The total back at the amount, and the fee back at its set-up value.
    void resetTotal();
    void applyCredits(double remainingAmount);
    // Takes `coupon` off the total and works the fee out again on what is
    // left; returns the message the success box shows.
    [[nodiscard]] QString applyCoupon(const DiscountDataModel& coupon);

    // The total shown: the base with the test pass, the fees and add-ons.
    [[nodiscard]] double shownTotal() const;
    // The free flag and the QR code look at the base alone.
    [[nodiscard]] bool isFree() const { return total == 0; }
    // Whether every price, fee, add-on, the discount and both totals are
    // amounts a gateway can take: finite, not negative, at most two decimals
    // and at most kMaxPayableAmount. The sheet shows whatever the figures
    // are; it hands on only a payable purchase.
    [[nodiscard]] bool isPayable() const;
    // The breakdown; `showsDiscount` while a coupon is applied, `creditsUsed`
    // while credits are.
    [[nodiscard]] QList<PaymentSheetLine> lines(bool showsDiscount, std::optional<double> creditsUsed) const;
    // An amount as the sheet writes it: "₹ 499.0", "USD  499.0".
    [[nodiscard]] QString amountText(double value) const;

private:
    QString m_title;
    QString m_symbol;
    double m_kickerPercent = 0;
    double m_setUpKicker = 0;
    double m_modelTestpassPrice = 0;
    // A test pass is sold with the item, not bought on its own.
    bool m_sellsTestpass = false;
    // Each add-on's price is payable by itself, so that one below zero
    // cannot hide inside their sum.
    bool m_addOnPricesPayable = true;
    bool m_showTestpass = true;
};
