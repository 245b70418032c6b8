#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One daily or monthly current-affairs digest.
struct CaDailyMonthlyData final {
    QString id;
    QString title;
    QString titleHi;
    QDateTime dateAndTime;
    // A PDF or a web page.
    QString pdfLink;
    // "1" daily, "2" monthly.
    QString type;
    QString enable;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text, or a "date_and_time" that is not a date-time.
    [[nodiscard]] static CaDailyMonthlyData fromJson(const tk::Json& json);
    // The seven keys in the order above, "date_and_time" in ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CaDailyMonthlyData&, const CaDailyMonthlyData&) = default;
};
