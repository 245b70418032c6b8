#include "app/screens/folder_courses/course_overview_price.h"

#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/plan_data.h"

namespace {

std::optional<double> overviewNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

CourseOverviewPrice CourseOverviewPrice::of(const AllCourseData& course)
{
    const QString withoutGst = courseText(course.priceWithoutGst);
    const QString price = courseText(course.price);
    QString shownPrice = !UIHelper::isStringNOE(withoutGst) && withoutGst != u"-1" ? withoutGst : price;
    if (course.priceWithoutGst.is_null() && course.price.is_null())
        shownPrice = QStringLiteral("0");
    const QString symbol = Strings::rupeeSymbol(course.currency);
    const QString mrp = courseText(course.mrp);

    CourseOverviewPrice made;
    made.shown = overviewNumber(price).value_or(0) > 0;
    made.priceText = symbol + shownPrice;
    if (UIHelper::isDiscoutValid(mrp, shownPrice)) {
        const double off = 100 - *overviewNumber(shownPrice) / *overviewNumber(mrp) * 100;
        made.strikeText = symbol + mrp;
        made.discountText = QString::number(off, 'f', 2) + QStringLiteral(" % OFF");
    }
    return made;
}

bool CourseOverviewPrice::isOnSale(const AllCourseData& course)
{
    if (courseText(course.isPaid) == u"1")
        return false;
    return course.price.is_null() || overviewNumber(courseText(course.price)).value_or(0) > 0;
}

CourseOverviewPrice CourseOverviewPrice::hobvarin(const AllCourseData& course, const std::optional<PlanData>& plan)
{
    CourseOverviewPrice made;
    made.shown = isOnSale(course);
    if (plan) {
        made.priceText = plan->price();
        made.strikeText = plan->actualPrice();
        made.discountText = plan->discount();
        return made;
    }
    const QString rupee = QStringLiteral("₹");
    made.priceText = rupee + courseText(course.price);
    if (!course.mrp.is_null() && course.mrp != course.price)
        made.strikeText = rupee + courseText(course.mrp);
    const tk::Json price = course.price.is_null() ? tk::Json("0") : course.price;
    made.discountText = PlanData::discountOf(course.mrp, price);
    return made;
}
