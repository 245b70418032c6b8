/*
 * Looks an item id up in a small fixed table and, on a match, fills a payment model from that row
 * and pushes the checkout screen. Ids compare as text, so "0202" finds nothing. An unknown id
 * returns false before a model or screen is made.
 */
#include "tests/e2e/driver/e2e_checkout.h"

#include "app/helpers/page_route.h"
#include "app/screens/common_payment/common_payment.h"

#include <array>
#include <cstring>

namespace {

struct E2eCheckoutItem {
    const char* itemId;
    const char* title;
    const char* amount;
};

// The demo courses the platform's order book sells, as their pages list them.
constexpr std::array kE2eCheckoutItems{
    E2eCheckoutItem{"202", "JEE Main 2026 — Crash Course", "2999"},
    E2eCheckoutItem{"203", "JEE Main 2027 — Test Series & Notes", "999"},
};

} // namespace

bool openE2eCheckout(QWidget* page, const char* itemId)
{
    for (const E2eCheckoutItem& item : kE2eCheckoutItems) {
        if (std::strcmp(item.itemId, itemId) != 0)
            continue;
        CommonPaymentModel model;
        model.itemId = QString::fromUtf8(item.itemId);
        model.itemType = PaymentItemType::course;
        // The titles hold a dash outside ASCII, which has to be read as UTF-8 to survive.
        model.title = QString::fromUtf8(item.title);
        model.amount = QString::fromUtf8(item.amount);
        model.showTelegramDialog = true;
        moveTo(page, new CommonPayment({.paymentModel = model}));
        return true;
    }
    return false;
}
