#pragma once

#include <QString>

#include <optional>

struct AllCourseData;
struct PlanData;

// The price texts of a course overview's price row or bar.
struct CourseOverviewPrice final {
    // Whether the row or bar shows at all.
    bool shown = false;
    // The currency symbol and the price to pay.
    QString priceText;
    // The MRP, struck through, when it is shown.
    std::optional<QString> strikeText;
    // The discount pill's text.
    std::optional<QString> discountText;

    // The default overview: the price without GST (neither blank nor "-1")
    // else the price ("0" without either), shown while the price is a
    // number above 0; the MRP and the discount with two decimals and
    // " % OFF" while the MRP is above that price.
    [[nodiscard]] static CourseOverviewPrice of(const AllCourseData& course);
    // The Hobvarin overview's bar: hidden for a bought course and a price
    // that is not a number above 0 (an absent one still sells); the plan's
    // texts when one is chosen, else the course's own.
    [[nodiscard]] static CourseOverviewPrice hobvarin(const AllCourseData& course, const std::optional<PlanData>& plan);
    // Whether the Hobvarin design sells the course: not bought ("is_paid"
    // "1") and a price that is absent or a number above 0.
    [[nodiscard]] static bool isOnSale(const AllCourseData& course);
};
