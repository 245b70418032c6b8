/*
 * Draws one discount coupon as a fixed-width card with the offer, an Apply button, the code and
 * the expiry date. The constructor fills the labels once from the coupon, using offerText and
 * expiryText for the wording, and paintEvent draws the rounded frame behind them. A click hands
 * the coupon back to the caller's onApply.
 */
#include "app/ui/featured_discount_coupons/coupon_item.h"

#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/date/date_format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr QRgb kCouponBorder = 0xFFD6D6D6;
constexpr QRgb kCouponCodeFill = 0xFFF0F0F0;
constexpr double kCouponRadius = 10;

} // namespace

CouponItem::CouponItem(DiscountDataModel coupon, std::function<void(const DiscountDataModel& coupon)> onApply,
                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CouponItem"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    QLabel* offer = course_widgets::label(offerText(coupon), {.fontSize = 16, .fontWeight = 700});
    offer->setObjectName(QStringLiteral("couponOffer"));
    top->addWidget(offer, 1);
    auto* apply = new QPushButton(QStringLiteral("Apply"));
    apply->setObjectName(QStringLiteral("couponApply"));
    apply->setFlat(true);
    apply->setCursor(Qt::PointingHandCursor);
    apply->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #1565C0; font-weight: 700; "
                                        "font-size: 15px; padding: 2px 4px; }"));
    // The lambda keeps its own copy of the coupon, since clicks come after the constructor has
    // returned; it is not moved because the labels below still read it.
    connect(apply, &QPushButton::clicked, this,
            [onApply = std::move(onApply), coupon] { tk::guarded([&] { onApply(coupon); }); });
    top->addWidget(apply);
    column->addLayout(top);

    QLabel* code = course_widgets::label(courseText(coupon.couponCode), {.fontSize = 14, .fontWeight = 600});
    code->setObjectName(QStringLiteral("couponCode"));
    // The mask removes the alpha byte and the padding keeps six digits, so 0xFFF0F0F0 becomes
    // #f0f0f0.
    code->setStyleSheet(QStringLiteral("QLabel { background: #%1; border-radius: 5px; padding: 4px 8px; }")
                            .arg(kCouponCodeFill & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    column->addWidget(code, 0, Qt::AlignLeft);

    QLabel* expiry = course_widgets::label(expiryText(coupon), {.color = tk::Color(0xFF757575), .fontSize = 13}, 2);
    expiry->setObjectName(QStringLiteral("couponExpiry"));
    column->addWidget(expiry);
    column->addStretch();
}

QString CouponItem::offerText(const DiscountDataModel& coupon)
{
    const QString percent = courseText(coupon.percentOff);
    // A percentage wins over the flat price: 10 gives "10% off". Null or 0 counts as no
    // percentage, so a flat price of 200 gives "₹200 off".
    if (!coupon.percentOff.is_null() && percent != u"0")
        return percent + QStringLiteral("% off");
    return QStringLiteral("₹") + courseText(coupon.flatPrice) + QStringLiteral(" off");
}

QString CouponItem::expiryText(const DiscountDataModel& coupon)
{
    return QStringLiteral("Coupon Expires on: ") +
           tk::DateFormat(QStringLiteral("dd MMM yyyy")).format(coupon.expiryDate);
}

void CouponItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kCouponBorder), 1));
    painter.setBrush(Qt::white);
    // Inset by half a pixel so the one-pixel border falls inside the widget instead of being half
    // cut off at its edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCouponRadius, kCouponRadius);
}
