#pragma once

#include "app/blocs/featured_discount_coupons/featured_discount_coupons_state.h"
#include "app/models/courses/all_course_data.h"

#include <QWidget>

// The coupons the institute features for a course, as a row of CouponItem
// cards 140 high that scrolls sideways. Made, it asks the app-wide coupon
// controller once for the course's coupons; it shows whatever list that
// controller holds (the last one loaded, for any page) and takes no space
// while it holds none. "Apply" stores the coupon for the course and then
// starts the course's purchase, whose payment sheet applies it.
class FeaturedDiscountCoupons final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 140;
    static constexpr int kGap = 10;

    explicit FeaturedDiscountCoupons(AllCourseData course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FeaturedDiscountCoupons)

private:
    [[nodiscard]] QWidget* strip(const FeaturedDiscountCouponsState& state);
    void apply(const DiscountDataModel& coupon);

    AllCourseData m_course;
};
