#pragma once

#include "app/models/payments/discount_data_model.h"

#include <QList>

#include <variant>

struct DiscountCouponInitialState {
    bool operator==(const DiscountCouponInitialState&) const = default;
};
// Never empty, in the server's order.
struct DiscountCouponLoaded {
    QList<DiscountDataModel> coupons;
    bool operator==(const DiscountCouponLoaded&) const = default;
};
struct NoDiscountCoupons {
    bool operator==(const NoDiscountCoupons&) const = default;
};
struct DiscountCouponError {
    bool operator==(const DiscountCouponError&) const = default;
};

using FeaturedDiscountCouponsState =
    std::variant<DiscountCouponInitialState, DiscountCouponLoaded, NoDiscountCoupons, DiscountCouponError>;
