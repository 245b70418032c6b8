/*
 * Puts a series' purchase card together and derives from the same series what a purchase asks for.
 * A caller checks isShownFor() and then constructs the card, which reads the series once and does
 * not follow later changes to it. Pressing the button passes the purchase prepared at construction
 * to PaymentHelper. The price row and seriesPurchase() each read the offer price for themselves,
 * so a change to the offer rules has to be made in both.
 */
#include "app/ui/mock_test_package/test_purchase_card.h"

#include "app/helpers/payment_helper.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/tests/test_series_data.h"
#include "app/ui/mock_test_package/purchase_card_parts.h"
#include "app/ui/primary_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double kPurchaseCardRadius = 15;

// The price row: the price alone for a blank or negative offer price, else
// the offer price and the price struck through. An offer price that is not
// a whole number is what the purchase asks for, so it shows as an offer too.
QLayout* purchaseCardPriceRow(const TestSeriesData& series)
{
    using purchase_card::text;
    const QString symbol = Strings::rupeeSymbol();
    const QString offerPrice = text(series.offerPrice);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // value_or(0) lets a text that is no whole number count as not negative. "-1" reads as -1 and
    // shows the price alone, "499.5" reads as none, becomes 0 and shows as an offer, and so does
    // "499".
    if (UIHelper::isStringNOE(offerPrice) || purchase_card::wholeNumber(series.offerPrice).value_or(0) < 0) {
        row->addWidget(purchase_card::price(symbol + u' ' + text(series.price)));
    } else {
        row->addWidget(purchase_card::price(symbol + offerPrice + QStringLiteral("  ")));
        row->addWidget(purchase_card::struckPrice(symbol + text(series.price), false));
    }
    row->addStretch();
    return row;
}

} // namespace

TestPurchaseCard::TestPurchaseCard(const TestSeriesData& series, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TestPurchaseCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // surface() sets this pointer through its reference parameter, so it is null until the next
    // statement has run.
    QBoxLayout* column = nullptr;
    layout->addWidget(purchase_card::surface(kPurchaseCardRadius, column));
    QLabel* title = purchase_card::boldText(purchase_card::text(series.title));
    title->setWordWrap(true);
    column->addWidget(title);
    column->addLayout(purchaseCardPriceRow(series));
    column->addWidget(purchase_card::featuresBesideLogo(series));
    // The lambda captures the purchase by value, because the series is only a reference and may be
    // gone by the time the button is pressed.
    const CommonPaymentModel purchase = seriesPurchase(series);
    column->addWidget(new PrimaryButton(
        {.onPressed = [this, purchase] { PaymentHelper::handlePurchase(this, purchase); }, .title = Strings::buy()}));
}

CommonPaymentModel TestPurchaseCard::seriesPurchase(const TestSeriesData& series)
{
    using purchase_card::text;
    const QString offerPrice = text(series.offerPrice);
    // The offer price is compared as text, so a JSON number -1 and the text "-1" are treated
    // alike.
    const bool noOffer = UIHelper::isStringNOE(offerPrice) || offerPrice == u"-1";
    return CommonPaymentModel{.itemId = text(series.id),
                              .itemType = PaymentItemType::testSeries,
                              .title = text(series.title),
                              .amount = noOffer ? text(series.price) : offerPrice,
                              .image = text(series.logo),
                              .kicker = text(series.priceKicker)};
}

bool TestPurchaseCard::isShownFor(const TestSeriesData& series)
{
    // An offer price that is blank, null or "499.5" has no whole number, falls back to 0 and so
    // hides the card. The paid flag is compared as text, which makes the number 1 and the text "1"
    // both count as bought.
    return purchase_card::text(series.isPaid) != u"1" && purchase_card::wholeNumber(series.offerPrice).value_or(0) >= 1;
}
