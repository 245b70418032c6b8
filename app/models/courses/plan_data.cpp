/*
 * Builds the plan cards of a course by pairing its pricing plans, by position, with a fixed set of
 * looks, and makes the price texts of a card. Those texts are worked out on each call from the
 * plan the card holds. Prices are shown as courseText gives them and parsed to numbers only for
 * the discount.
 */
#include "app/models/courses/plan_data.h"

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"

#include <cmath>
#include <iterator>

namespace {

const QStringList& basicPlanFeatures()
{
    // Built on the first call and then shared, which is why a reference can be returned.
    static const QStringList features = {QStringLiteral("Recorded Lectures by top faculties"),
                                         QStringLiteral("24*7 Doubt Support"),
                                         QStringLiteral("DPPs with Video Solution"),
                                         QStringLiteral("Class notes & Handwritten Notes"),
                                         QStringLiteral("Regular Test & AITS"),
                                         QStringLiteral("Free access of all upcoming versions"),
                                         QStringLiteral("Infinite Practice"),
                                         QStringLiteral("Preparation Meter")};
    return features;
}

QStringList topPlanFeatures()
{
    // The sum is a new list of 8 + 4 entries; the shared basic list stays as it was.
    return basicPlanFeatures() + QStringList{QStringLiteral("1 to 1 Mentorship"), QStringLiteral("Career Guidance"),
                                             QStringLiteral("Mock Test"), QStringLiteral("Doubt Ai")};
}

std::optional<double> decimalOf(const tk::Json& value)
{
    bool ok = false;
    // A failed parse also returns 0, so only the flag tells unreadable text from a real zero.
    const double number = courseText(value).trimmed().toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

QString PlanData::price() const
{
    return plan.price.is_null() ? QString() : QStringLiteral("₹") + courseText(plan.price);
}

std::optional<QString> PlanData::actualPrice() const
{
    // None when there is no higher price to show beside the selling price: no mrp, or one equal to
    // the price.
    if (plan.mrp.is_null() || plan.mrp == plan.price)
        return std::nullopt;
    return QStringLiteral("₹") + courseText(plan.mrp);
}

std::optional<QString> PlanData::discount() const
{
    return discountOf(plan.mrp, plan.price);
}

std::optional<QString> PlanData::discountOf(const tk::Json& mrp, const tk::Json& price)
{
    if (mrp.is_null() || price.is_null())
        return std::nullopt;
    // A value that is not a number gives no discount rather than a made-up
    // one (an unreadable price read as 0 would show "100% OFF").
    const std::optional<double> strike = decimalOf(mrp);
    const std::optional<double> selling = decimalOf(price);
    // The zero test guards the division below: an mrp of 0 with a price of -1 would pass the
    // comparison.
    if (!strike || !selling || *strike <= *selling || *strike == 0)
        return std::nullopt;
    // std::round takes halves away from zero.
    const double percent = std::round((*strike - *selling) / *strike * 100);
    // An mrp of 1000 and a price of 875 give 12.5, shown as "13% OFF".
    return QString::number(static_cast<qint64>(percent)) + QStringLiteral("% OFF");
}

QList<PlanData> PlanData::getPlans(const AllCourseData& course)
{
    struct Look {
        QString name;
        QStringList features;
        tk::Color card;
        tk::Color text;
    };
    // The order matters, as the first pricing plan becomes Basic, the second Pro and the third Pro
    // Max.
    const Look looks[] = {
        {QStringLiteral("Basic"), basicPlanFeatures(), tk::Color(0xFFDFFFD9), tk::Color(0xFF16A34A)},
        {QStringLiteral("Pro"), basicPlanFeatures(), tk::Color(0xFFD9F2FF), tk::Color(0xFF0071AC)},
        {QStringLiteral("Pro Max"), topPlanFeatures(), tk::Color(0xFFFFF2D9), tk::Color(0xFFED7900)},
    };
    QList<PlanData> plans;
    const QList<PricingPlan> pricing = course.pricingPlans.value_or(QList<PricingPlan>());
    // Stops at the shorter of the two lists: two plans give Basic and Pro, five give three cards,
    // and a course without plans gives none.
    for (qsizetype i = 0; i < pricing.size() && i < qsizetype(std::size(looks)); ++i) {
        const Look& look = looks[i];
        plans.append({look.name, look.features, pricing.at(i), look.card, look.text});
    }
    return plans;
}
