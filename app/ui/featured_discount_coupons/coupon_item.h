#pragma once

#include "app/models/payments/discount_data_model.h"

#include <QString>
#include <QWidget>

#include <functional>

// One featured coupon on a course page, 350 wide in a light grey rounded
// border: the offer with "Apply" beside it, the code in a grey box, and the
// expiry date. "Apply" runs `onApply`.
class CouponItem final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 350;

    CouponItem(DiscountDataModel coupon, std::function<void(const DiscountDataModel& coupon)> onApply,
               QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CouponItem)

    // percent_off and "% off" while it is there and not "0"; otherwise "₹",
    // flat_price and " off", run together.
    [[nodiscard]] static QString offerText(const DiscountDataModel& coupon);
    // "Coupon Expires on: " and the expiry date as "05 Mar 2026".
    [[nodiscard]] static QString expiryText(const DiscountDataModel& coupon);

protected:
    void paintEvent(QPaintEvent* event) override;
};
