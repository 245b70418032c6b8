#include "app/screens/workshop/workshop_terms.h"

#include "app/helpers/html_body_text.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/work_shop.h"

namespace workshop_terms {
namespace {

constexpr int kSummaryLength = 150;

} // namespace

bool isFree(const WorkShop& workshop)
{
    const QString price = courseText(workshop.price);
    return price == u"0" || price == u"-10" || price == u"-3";
}

QString priceLabel(const WorkShop& workshop)
{
    if (isFree(workshop))
        return QStringLiteral("FREE");
    return Strings::rupeeSymbol() + u' ' + courseText(workshop.price);
}

bool isDiscountValid(const WorkShop& workshop)
{
    return UIHelper::isDiscoutValid(courseText(workshop.mrp), courseText(workshop.price));
}

QString discountPercentage(const WorkShop& workshop)
{
    return UIHelper::calculateDiscountPercentage(courseText(workshop.price), courseText(workshop.mrp));
}

bool isPurchased(const WorkShop& workshop)
{
    return courseText(workshop.isPurchased) == u"1";
}

bool canBuy(const WorkShop& workshop)
{
    return courseText(workshop.isPurchased) == u"0" && courseText(workshop.allowPayment) == u"1";
}

bool isRecurring(const WorkShop& workshop)
{
    return courseText(workshop.isRecurring) == u"1";
}

std::optional<int> wholeMinutes(const std::optional<QString>& duration)
{
    if (!duration)
        return std::nullopt;
    bool ok = false;
    const int minutes = duration->trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return minutes;
}

QString durationLabel(int minutes)
{
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral("min");
    return QString::number(minutes / 60) + QStringLiteral("hr");
}

QString twoLineSummary(const QString& description)
{
    const QString text = htmlBodyText(description).trimmed();
    if (text.size() <= kSummaryLength)
        return text;
    QString piece = text.left(kSummaryLength);
    const qsizetype lastBlank = piece.lastIndexOf(u' ');
    if (lastBlank > 0)
        piece.truncate(lastBlank);
    return piece + QStringLiteral("…/");
}

} // namespace workshop_terms
