#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <optional>

struct CommonPaymentModel;
struct CreateOrderResponseModel;
struct DiscountDataModel;
struct SignInData;

// What the checkout hands Razorpay for one gateway order: the notes the
// gateway keeps with the payment (the purchase as the server recorded it)
// and the options the checkout opens with, each in the order the gateway
// has always been sent them.
struct RazorpayCheckoutPurchase {
    const CommonPaymentModel& model;
    const CreateOrderResponseModel& order;
    // The saved postal address's id, when one was saved.
    const std::optional<QString>& addressId;
    // The coupon stored when the checkout opened.
    const std::optional<DiscountDataModel>& coupon;
    // The signed-in user as stored when the checkout opened.
    const std::optional<SignInData>& user;
};

[[nodiscard]] tk::Json razorpayNotes(const RazorpayCheckoutPurchase& purchase);
[[nodiscard]] tk::Json razorpayOptions(const RazorpayCheckoutPurchase& purchase);
