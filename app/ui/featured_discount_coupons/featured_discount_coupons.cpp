#include "app/ui/featured_discount_coupons/featured_discount_coupons.h"

#include "app/blocs/featured_discount_coupons/featured_discount_coupons_bloc.h"
#include "app/helpers/course_purchase_helper.h"
#include "app/models/courses/course_text.h"
#include "app/storage/local_repo.h"
#include "app/ui/featured_discount_coupons/coupon_item.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// The purchase starts once the coupon is stored, and only while the page
// that asked is still there.
QCoro::Task<> storeCouponThenBuy(QPointer<QWidget> context, AllCourseData course, DiscountDataModel coupon)
{
    const LocalRepo repo;
    LocalRepo::Persisted stored = repo.setAppliedCoupon(courseText(course.id), coupon);
    // The store holds the coupon from the write on; a save that fails later
    // still leaves it for this run's payment sheet.
    (void)co_await stored;
    if (context)
        CoursePurchaseHelper::startPurchase(context, course);
}

} // namespace

FeaturedDiscountCoupons::FeaturedDiscountCoupons(AllCourseData course, QWidget* parent)
    : QWidget(parent), m_course(std::move(course))
{
    setObjectName(QStringLiteral("FeaturedDiscountCoupons"));
    auto& bloc = tk::read<FeaturedDiscountCouponsBloc>(this);
    bloc.add(LoadFeaturedCoupons{.courseId = courseText(m_course.id),
                                 .folderWiseCourse = courseText(m_course.folderWiseCourse)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new tk::BlocBuilder<FeaturedDiscountCouponsState>(
        bloc, [this](const FeaturedDiscountCouponsState& state, QWidget*) { return strip(state); }));
}

QWidget* FeaturedDiscountCoupons::strip(const FeaturedDiscountCouponsState& state)
{
    const auto* loaded = std::get_if<DiscountCouponLoaded>(&state);
    // Hidden, the strip takes no space. Shown only once it has a parent: a
    // parentless widget that is shown becomes a window of its own.
    if (!loaded || parentWidget())
        setVisible(loaded != nullptr);
    if (!loaded)
        return new QWidget;
    auto* row = new QWidget;
    auto* cards = new QHBoxLayout(row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(kGap);
    for (const DiscountDataModel& coupon : loaded->coupons)
        cards->addWidget(new CouponItem(coupon, [this](const DiscountDataModel& chosen) { apply(chosen); }));
    cards->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("couponStrip"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFixedHeight(kHeight);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll->setWidget(row);
    return scroll;
}

void FeaturedDiscountCoupons::apply(const DiscountDataModel& coupon)
{
    tk::detach(storeCouponThenBuy(QPointer<QWidget>(this), m_course, coupon));
}
