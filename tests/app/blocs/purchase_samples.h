/*
 * Builds two ready-made purchases of course 202. The full one starts from the bare one and fills
 * in the optional choices, so item, title and amount agree in both, and a test can alter single
 * fields of the copy it gets.
 */
#pragma once

#include "app/models/payments/common_payment_model.h"

// Purchases the payment controllers' tests send.
namespace samples {

inline CommonPaymentModel bareCoursePurchase()
{
    return CommonPaymentModel{.itemId = QStringLiteral("202"),
                              .title = QStringLiteral("JEE Main 2026 — Crash Course"),
                              .amount = QStringLiteral("2999"),
                              .image = QStringLiteral("https://cdn.example.com/202.png"),
                              .kicker = QString()};
}

// Every choice a course purchase can carry.
inline CommonPaymentModel fullCoursePurchase()
{
    CommonPaymentModel model = bareCoursePurchase();
    model.currency = QStringLiteral("USD");
    model.coursePricingPlan = PricingPlan::fromMap({{"id", "2011"}, {"price", "2999"}});
    model.isStudyMaterialSelected = true;
    model.dorrinvaleTeacherId = QStringLiteral("T7");
    model.isTestpassSelected = true;
    model.isExtended = true;
    model.subscriptionPlan = SubscriptionPlan{.rzpPlanId = QStringLiteral("plan_9")};
    model.selectedInstallmentPlans =
        QList<InstallmentPlan>{InstallmentPlan::fromJson({{"ins_no", 1}, {"ins_price", 1500}}),
                               InstallmentPlan::fromJson({{"ins_no", 2}, {"ins_price", 1500}})};
    model.referCredits = QStringLiteral("40");
    // One upsell_id is text and the other a number, so a request that lists them as "81,82" shows
    // that both forms are read.
    model.upsellItems = QList<UpsellItem>{UpsellItem::fromJson({{"id", "5"}, {"upsell_id", "81"}}),
                                          UpsellItem::fromJson({{"id", "6"}, {"upsell_id", 82}})};
    return model;
}

} // namespace samples
