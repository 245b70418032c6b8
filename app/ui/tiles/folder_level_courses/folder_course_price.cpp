/*
 * Turns a course record's price fields into the texts and flags that the cards show, reading each
 * field as text first.
 */
#include "app/ui/tiles/folder_level_courses/folder_course_price.h"

#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"

#include <optional>

namespace {

// The whole trimmed text must parse: "499" gives 499, while an empty text or "Free" gives no
// value, which value_or(0) below then treats like a price of 0.
std::optional<double> numberIn(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

FolderCoursePrice FolderCoursePrice::of(const AllCourseData& course)
{
    const QString withoutGst = courseText(course.priceWithoutGst);
    const QString price = courseText(course.price);
    const QString mrp = courseText(course.mrp);
    const QString symbol = Strings::rupeeSymbol(course.currency);

    FolderCoursePrice made;
    made.shownPrice = UIHelper::isStringNOE(withoutGst) || withoutGst == u"-1" ? price : withoutGst;
    made.priceText = symbol + made.shownPrice;
    made.strikeText = numberIn(mrp).value_or(0) > 0 ? symbol + mrp : QString();
    made.discountValid = UIHelper::isDiscoutValid(mrp, made.shownPrice);
    made.discountText = UIHelper::calculateDiscountPercentage(made.shownPrice, mrp) + QStringLiteral("% Off");
    // Tests "price" itself, not the shown price: with "590" and a price without GST of "500", the
    // card shows 500 while this flag looks at 590.
    made.pricePositive = numberIn(price).value_or(0) > 0;
    made.shownPriceIsNumber = numberIn(made.shownPrice).has_value();
    return made;
}
