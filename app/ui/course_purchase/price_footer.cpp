#include "app/ui/course_purchase/price_footer.h"

#include "app/helpers/purchase_numbers.h"
#include "app/helpers/strings.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/installment_screen/installment_screen.h"
#include "app/ui/featured_discount_coupons/featured_discount_coupons.h"
#include "app/ui/primary_button.h"

#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kFooterGap = 8;
// The price that marks a course given away.
constexpr double kFreePrice = -10;

} // namespace

PriceFooter::PriceFooter(const AllCourseData& course, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PriceFooter"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kFooterGap * 2, kFooterGap, kFooterGap * 2, kFooterGap);
    column->setSpacing(kFooterGap);
    if (courseText(course.isPaid) == u"0") {
        column->addWidget(new FeaturedDiscountCoupons(course));
        column->addSpacing(kFooterGap / 2);
    }
    const std::optional<double> price = purchase_numbers::decimal(courseText(course.price));
    if (price && *price > 0) {
        column->addWidget(
            new PrimaryButton({.onPressed = [this, course] { course_actions::startPurchase(this, course); },
                               .title = Strings::buy(QStringLiteral(" Now"))}));
    }
    if (price && *price == kFreePrice) {
        column->addWidget(
            new PrimaryButton({.onPressed = [this, course] { course_actions::buyCourseForFree(this, course); },
                               .title = QStringLiteral("Buy for Free")}));
    }
    auto* emi = new PrimaryButton({.onPressed = [this, course] { openInstallmentScreen(this, course); },
                                   .title = QStringLiteral("Buy with EMI")});
    emi->setVisible(courseText(course.showemipay) == u"1");
    column->addWidget(emi);
}
