#include "app/screens/workshop/workshop_widgets.h"

#include "app/helpers/strings.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/work_shop.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/workshop/workshop_style.h"
#include "app/screens/workshop/workshop_terms.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/date/date_format.h"

#include <QHBoxLayout>
#include <QLabel>

namespace workshop_widgets {

QWidget* dataRow(const QString& iconAsset, const QString& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(course_style::kSmallGap);
    layout->addWidget(course_widgets::assetIcon(iconAsset, workshop_style::kRowIconSize));
    // Long date ranges wrap rather than widen the page.
    QLabel* label = course_widgets::label(text, {.color = course_style::kGrey});
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

QWidget* tag(const QString& text, tk::Color background, tk::Color textColor)
{
    QLabel* label = course_widgets::label(text, {.color = textColor, .fontSize = 12, .fontWeight = 600});
    label->setObjectName(QStringLiteral("workshopTag"));
    label->setStyleSheet(QStringLiteral("#workshopTag { background: %1; border-radius: 4px; padding: 2px 6px; }")
                             .arg(tk::toQColor(background).name()));
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

QWidget* dateRow(const QDateTime& start)
{
    return dataRow(QStringLiteral("assets/images/calender.png"),
                   tk::DateFormat(QStringLiteral("EEE, MMM d, yyyy")).format(start));
}

QWidget* timeRow(const QDateTime& start, const QDateTime& end)
{
    const tk::DateFormat time(QStringLiteral("hh:mm a"));
    return dataRow(QStringLiteral("assets/images/time.png"),
                   time.format(start) + QStringLiteral(" - ") + time.format(end));
}

QWidget* struckListPrice(const WorkShop& workshop)
{
    QLabel* listPrice =
        course_widgets::label(Strings::rupeeSymbol() + courseText(workshop.mrp), {.color = course_style::kGrey});
    listPrice->setObjectName(QStringLiteral("listPrice"));
    QFont struck = listPrice->font();
    struck.setStrikeOut(true);
    listPrice->setFont(struck);
    return listPrice;
}

QWidget* discountOff(const WorkShop& workshop, bool chip)
{
    const QString text = workshop_terms::discountPercentage(workshop) + QStringLiteral("% Off");
    if (!chip) {
        QLabel* off = course_widgets::label(text, {.color = workshop_style::kGreen, .fontWeight = 600});
        off->setObjectName(QStringLiteral("discount"));
        return off;
    }
    QLabel* off = course_widgets::label(text, {.color = course_style::kWhite, .fontSize = 12, .fontWeight = 600});
    off->setObjectName(QStringLiteral("discount"));
    off->setStyleSheet(QStringLiteral("#discount { background: %1; border-radius: 8px; padding: 2px 8px; }")
                           .arg(tk::toQColor(workshop_style::kGreen).name()));
    off->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return off;
}

} // namespace workshop_widgets
