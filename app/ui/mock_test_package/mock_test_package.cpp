#include "app/ui/mock_test_package/mock_test_package.h"

#include "app/config/flavor_config.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/tests/test_pass_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/mock_test_package/purchase_card_parts.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr double kOrdinaryRadius = 15;
constexpr double kTestPassCardRadius = 16;
constexpr double kUnlockButtonHeight = 50;
constexpr double kBulletTextSize = 12;
constexpr int kBulletSide = 6;
constexpr int kBandInset = 16;

TestPassConfig testPassTheme()
{
    return FlavorConfig::instance().testPassConfig.value_or(TestPassConfig{});
}

// The test-pass header's ground: the accent colour fading to white at the
// bottom.
class AccentBand final : public QWidget {
public:
    explicit AccentBand(tk::Color accent) : m_accent(accent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, tk::toQColor(m_accent));
        fill.setColorAt(0.5, tk::toQColor(m_accent));
        fill.setColorAt(1, Qt::white);
        QPainter(this).fillRect(rect(), fill);
    }

private:
    tk::Color m_accent;
};

// A feature of the test-pass header: a small black rounded square and the text.
QWidget* bulletLine(const QString& text)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bullet = new QWidget;
    bullet->setFixedSize(kBulletSide, kBulletSide);
    bullet->setAttribute(Qt::WA_StyledBackground);
    bullet->setStyleSheet(QStringLiteral("background: black; border-radius: 2px;"));
    row->addWidget(bullet, 0, Qt::AlignVCenter);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.fontSize = kBulletTextSize});
    row->addWidget(label, 1);
    return line;
}

} // namespace

MockTestPackage::MockTestPackage(const TestSeriesData& series, bool isTestPass, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MockTestPackage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(isTestPass ? testPassLook(series) : ordinaryLook(series));
}

CommonPaymentModel MockTestPackage::seriesPurchase(const TestSeriesData& series)
{
    using purchase_card::text;
    return CommonPaymentModel{.itemId = text(series.id),
                              .itemType = PaymentItemType::testSeries,
                              .title = text(series.title),
                              .amount = text(series.offerPrice.is_null() ? series.price : series.offerPrice),
                              .image = text(series.logo),
                              .kicker = text(series.priceKicker)};
}

CommonPaymentModel MockTestPackage::testPassPurchase(const TestPassData& testPass)
{
    return CommonPaymentModel{.itemId = testPass.id.value_or(QString()),
                              .itemType = PaymentItemType::testpass,
                              .title = testPass.courseName.value_or(QString()),
                              .amount = testPass.price.value_or(QString()),
                              .image = testPass.smallCourseLogo.value_or(QString()),
                              .kicker = testPass.priceKicker.value_or(QString()),
                              .isTestpassSelected = true};
}

QWidget* MockTestPackage::ordinaryLook(const TestSeriesData& series)
{
    using purchase_card::text;
    QBoxLayout* column = nullptr;
    QWidget* card = purchase_card::surface(kOrdinaryRadius, column);
    QLabel* title = purchase_card::boldText(text(series.title));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setMaximumHeight(3 * title->fontMetrics().lineSpacing() + 2);
    column->addWidget(title);

    auto* priceLine = new QHBoxLayout;
    priceLine->addStretch();
    priceLine->addWidget(purchase_card::price(Strings::rupeeSymbol() + text(series.offerPrice) + QStringLiteral("  ")));
    if (UIHelper::isDiscoutValid(text(series.price), text(series.offerPrice)))
        priceLine->addWidget(purchase_card::struckPrice(text(series.price), true));
    priceLine->addStretch();
    column->addLayout(priceLine);

    column->addWidget(purchase_card::featuresBesideLogo(series));
    const CommonPaymentModel purchase = seriesPurchase(series);
    column->addWidget(
        new PrimaryButton({.onPressed = [this, purchase] { PaymentHelper::handlePurchase(this, purchase); },
                           .title = Strings::buy(QStringLiteral(" Now"))}));
    return card;
}

QWidget* MockTestPackage::testPassLook(const TestSeriesData& series)
{
    const TestPassConfig theme = testPassTheme();
    auto* look = new QWidget;
    auto* layout = new QVBoxLayout(look);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* band = new AccentBand(theme.accentColor);
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(kBandInset, kBandInset, kBandInset, kBandInset);
    QBoxLayout* column = nullptr;
    QWidget* card = purchase_card::surface(kTestPassCardRadius, column);
    column->addWidget(purchase_card::boldText(purchase_card::text(series.title)));
    for (const tk::Json* feature : {&series.feature1, &series.feature2, &series.feature3}) {
        const QString line = purchase_card::text(*feature);
        if (!UIHelper::isStringNOE(line))
            column->addWidget(bulletLine(line));
    }
    auto* unlock = new PrimaryButton({.onPressed = [this] { unlockAllTestSeries(); },
                                      .title = QStringLiteral("Unlock All Test Series"),
                                      .backgroundColor = theme.accentColor,
                                      .height = kUnlockButtonHeight});
    column->addWidget(unlock);
    bandLayout->addWidget(card);
    layout->addWidget(band);

    QLabel* heading = purchase_card::boldText(QStringLiteral("Mock Tests"));
    heading->setContentsMargins(kBandInset, 0, kBandInset, 0);
    layout->addWidget(heading);
    return look;
}

void MockTestPackage::unlockAllTestSeries()
{
    std::optional<TestPassData> testPass;
    try {
        if (LocalRepo().getCanPurchaseTestpass() != true)
            return;
        testPass = LocalRepo().getTestpassData();
    } catch (const std::exception&) {
        // A stored record this version cannot read counts as none cached.
        return;
    }
    if (!testPass)
        return;
    tk::detach(PaymentHelper::startIndividualPayment(this, testPassPurchase(*testPass), false, {}, true));
}
