#pragma once

#include "app/config/style/text_style.h"

#include <QString>
#include <QWidget>

#include <optional>

// A course's validity line, shown only while the flavor asks for it
// (showCourseValidityInDescription): by expiry mode "0" the duration (24
// meaning "till exam"), "1" lifetime, "2" the start and end dates, any other
// the duration in its older form.
class CourseValidityTextWidget final : public QWidget {
    Q_OBJECT

public:
    CourseValidityTextWidget(const QString& expiryMode, const QString& validity, const QString& validityType,
                             const QString& startDate, const QString& endDate,
                             std::optional<TextStyle> style = std::nullopt, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CourseValidityTextWidget)

    // The line's text for these values, whatever the flavor says.
    [[nodiscard]] static QString validityText(const QString& expiryMode, const QString& validity,
                                              const QString& validityType, const QString& startDate,
                                              const QString& endDate);
    // A year-month-day date as "dd MMM yyyy"; empty when blank or unreadable.
    [[nodiscard]] static QString formattedDate(const QString& date);
};
