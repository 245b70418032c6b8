#pragma once

#include <QString>

#include <variant>

// The featured coupons of one course, both values as the course record has
// them in text form.
struct LoadFeaturedCoupons {
    QString courseId;
    QString folderWiseCourse;
    bool operator==(const LoadFeaturedCoupons&) const = default;
};

using FeaturedDiscountCouponsEvent = std::variant<LoadFeaturedCoupons>;
