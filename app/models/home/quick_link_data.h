#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

// One quick link: a card that opens a web page the institute chose.
struct QuickLinkData final {
    QString id;
    // The card's caption.
    QString title;
    QString image;
    // The page "View" opens.
    QString link;
    QString description;
    // Carried only: the list keeps the server's order.
    QString sortingparam;
    QString status;
    QDateTime datetime;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text, or a "datetime" that is not a date-time.
    [[nodiscard]] static QuickLinkData fromJson(const tk::Json& json);
    // The eight keys in the order above, "datetime" in ISO-8601 form.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuickLinkData&, const QuickLinkData&) = default;
};
