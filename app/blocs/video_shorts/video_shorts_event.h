#pragma once

#include <QMap>
#include <QString>

#include <variant>

// Loads the whole shorts feed; the feed has no pages.
struct LoadShorts {
    QMap<QString, QString> query{{QStringLiteral("start"), QStringLiteral("-1")}};
    bool operator==(const LoadShorts&) const = default;
};

using VideoShortsEvent = std::variant<LoadShorts>;
