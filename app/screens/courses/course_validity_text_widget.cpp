/*
 * Words a course's validity from its expiry fields, which are compared as texts. validityText()
 * gives the whole line as one string; the constructor shows the same wording in labels, and splits
 * the dated form into three so that the separator can have a style of its own. Both get their
 * dates through formattedDate(). Nothing is shown unless the flavour switches the line on.
 */
#include "app/screens/courses/course_validity_text_widget.h"

#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_dates.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "toolkit/date/date_format.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kValiditySeparator = QStringLiteral(" | ");

// A date that is blank or cannot be read adds nothing, which leaves the bare prefix.
QString startText(const QString& startDate)
{
    return QStringLiteral("Starts on ") + CourseValidityTextWidget::formattedDate(startDate);
}

QString endText(const QString& endDate)
{
    return QStringLiteral("Ends on ") + CourseValidityTextWidget::formattedDate(endDate);
}

} // namespace

// "2026-04-01" becomes "01 Apr 2026"; a blank or unreadable date gives an empty text.
QString CourseValidityTextWidget::formattedDate(const QString& date)
{
    if (UIHelper::isStringNOE(date))
        return {};
    // The server writes four-digit years ("2026-04-01"); a two-digit year
    // pattern would misread them, so it is only the fallback.
    std::optional<QDateTime> parsed = tk::DateFormat(QStringLiteral("yyyy-MM-dd")).parse(date);
    if (!parsed)
        parsed = tk::DateFormat(QStringLiteral("yy-MM-dd")).parse(date);
    return parsed ? UIHelper::getFormattedDate(*parsed, QStringLiteral("dd MMM yyyy")) : QString();
}

QString CourseValidityTextWidget::validityText(const QString& expiryMode, const QString& validity,
                                               const QString& validityType, const QString& startDate,
                                               const QString& endDate)
{
    if (expiryMode == u"0") {
        // In mode "0" the validity "24" is a marker and not a count, so the type is ignored. Other
        // values are written out: "6" with "months" gives "Validity - 6 months".
        if (validity == u"24")
            return QStringLiteral("Validity - Validity till exam");
        return QStringLiteral("Validity - ") + validity + u' ' + validityType;
    }
    if (expiryMode == u"1")
        return QStringLiteral("Validity - Lifetime");
    if (expiryMode == u"2")
        return startText(startDate) + kValiditySeparator + endText(endDate);
    // Any other mode, a blank one included, still shows the period.
    return QStringLiteral("Validity- ") + validity + u' ' + validityType;
}

CourseValidityTextWidget::CourseValidityTextWidget(const QString& expiryMode, const QString& validity,
                                                   const QString& validityType, const QString& startDate,
                                                   const QString& endDate, std::optional<TextStyle> style,
                                                   QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CourseValidityTextWidget"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // An unset switch counts as off. The widget then stays empty and hidden, and a layout gives a
    // hidden widget no room.
    if (!FlavorConfig::instance().showCourseValidityInDescription.value_or(false)) {
        hide();
        return;
    }
    // A given style replaces the default as a whole; its fields are not merged with the amber one.
    const TextStyle lineStyle = style.value_or(
        TextStyle{.color = course_style::kAmber, .fontSize = course_style::kValiditySize, .fontWeight = 700});
    if (expiryMode == u"2") {
        row->addWidget(course_widgets::label(startText(startDate), lineStyle));
        row->addWidget(course_widgets::label(
            kValiditySeparator, {.color = course_style::kGrey, .fontSize = course_style::kValiditySeparatorSize}));
        row->addWidget(course_widgets::label(endText(endDate), lineStyle));
    } else {
        // Mode "2" was handled above, so the dates passed here go unused.
        row->addWidget(
            course_widgets::label(validityText(expiryMode, validity, validityType, startDate, endDate), lineStyle));
    }
    // Keeps the labels together at the start of the row when it is wider than the text.
    row->addStretch();
}
