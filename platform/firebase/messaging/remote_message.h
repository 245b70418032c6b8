#pragma once

#include <QMap>
#include <QString>

namespace firebase {

// A push message as the app sees it in the foreground.
struct RemoteMessage {
    QString messageId;
    // The topic or sender it came through.
    QString from;
    QString title;
    QString body;
    QMap<QString, QString> data;
};

} // namespace firebase
