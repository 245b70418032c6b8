#pragma once

#include "app/models/courses/all_course_data.h"

#include <QWidget>

// The buy bar under the overview of a course not bought yet, top to bottom:
// the course's featured coupons, "Buy Now" for a price above 0, "Buy for
// Free" for the free price -10, and "Buy with EMI", shown only while the
// course offers instalments (showemipay "1").
class PriceFooter final : public QWidget {
    Q_OBJECT

public:
    explicit PriceFooter(const AllCourseData& course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PriceFooter)
};
