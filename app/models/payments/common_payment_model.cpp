/*
 * Adjusts a purchase request and prints it for the log. copyWith leaves the original alone and
 * returns a changed copy, while the two test-pass methods change the object in place, so a copy
 * taken before them lacks their flags. The printed text covers part of the members: the test-pass
 * state is not in it, so two different requests can print alike.
 */
#include "app/models/payments/common_payment_model.h"

#include "toolkit/text/dart_text.h"

#include <QStringList>

namespace {

QString paymentModelText(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("null"));
}

// The chosen add-ons by the id the order requests send for them.
QString upsellIdsText(const std::optional<QList<UpsellItem>>& items)
{
    // No list prints as null and an empty one as [], which keeps the two apart in the log; ids 4
    // and 9 print as [4, 9].
    if (!items)
        return QStringLiteral("null");
    QStringList ids;
    for (const UpsellItem& item : *items)
        ids.append(tk::dartText(item.upsellId));
    return u'[' + ids.join(QStringLiteral(", ")) + u']';
}

} // namespace

CommonPaymentModel CommonPaymentModel::copyWith(std::optional<QString> newAmount,
                                                std::optional<QString> newPriceWithoutGst,
                                                std::optional<QString> newReferCredits) const
{
    CommonPaymentModel copy = *this;
    // The member is a plain text, so the value is unwrapped; an empty text still counts as given
    // and replaces the amount.
    if (newAmount)
        copy.amount = std::move(*newAmount);
    // The member is itself optional, so without this check an omitted argument would wipe the
    // stored price.
    if (newPriceWithoutGst)
        copy.priceWithoutGst = std::move(newPriceWithoutGst);
    if (newReferCredits)
        copy.referCredits = std::move(newReferCredits);
    return copy;
}

void CommonPaymentModel::addTestpassForGroupedPurchase(double price)
{
    // The price is held beside the item's amount, which does not change here.
    testpassPrice = price;
    isTestpassSelected = true;
}

void CommonPaymentModel::addTestpassForDirectPurchase()
{
    // Both flags go up, so a test of isTestpassSelected alone cannot tell a direct purchase from a
    // grouped one.
    isTestpassSelected = true;
    isTestpassDirectPurchase = true;
}

QString CommonPaymentModel::toString() const
{
    const QString plan = coursePricingPlan ? coursePricingPlan->toJson() : QStringLiteral("null");
    const QString telegram = showTelegramDialog ? tk::dartText(*showTelegramDialog) : QStringLiteral("null");
    return QStringLiteral("CommonPaymentModel{itemId: ") + itemId + QStringLiteral(", itemType: ") +
           paymentItemTypeCode(itemType) + QStringLiteral(", currency: ") + paymentModelText(currency) +
           QStringLiteral(", title: ") + title + QStringLiteral(", amount: ") + amount + QStringLiteral(", image: ") +
           image + QStringLiteral(", kicker: ") + kicker + QStringLiteral(", coursePricingPlan: ") + plan +
           QStringLiteral(", isStudyMaterialSelected: ") + tk::dartText(isStudyMaterialSelected) +
           QStringLiteral(", isBookSelected: ") + tk::dartText(isBookSelected) +
           QStringLiteral(", dorrinvaleTeacherId: ") + dorrinvaleTeacherId + QStringLiteral(", allowCouponInput: ") +
           tk::dartText(allowCouponInput) + QStringLiteral(", showTelegramDialog: ") + telegram +
           QStringLiteral(", upsellItems: ") + upsellIdsText(upsellItems) + u'}';
}
