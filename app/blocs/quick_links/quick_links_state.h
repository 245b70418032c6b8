/*
 * Describes where a load of the quick links stands. The states compare by value, so two errors
 * with the same text are equal.
 */
#pragma once

#include "app/models/home/quick_link_data.h"

#include <QList>
#include <QString>

#include <variant>

// The controller starts here, before its first load.
struct QuickLinkInitial {
    bool operator==(const QuickLinkInitial&) const = default;
};
struct QuickLinkLoading {
    bool operator==(const QuickLinkLoading&) const = default;
};
// Never empty, in the server's order.
struct QuickLinkLoaded {
    QList<QuickLinkData> links;
    bool operator==(const QuickLinkLoaded&) const = default;
};
// Carries nothing, so any two of them are equal.
struct QuickLinkNoData {
    bool operator==(const QuickLinkNoData&) const = default;
};
struct QuickLinkError {
    // The failure's text.
    QString message;
    bool operator==(const QuickLinkError&) const = default;
};

using QuickLinksState =
    std::variant<QuickLinkInitial, QuickLinkLoading, QuickLinkLoaded, QuickLinkNoData, QuickLinkError>;
