#pragma once

#include <QString>
#include <QUrl>

namespace firebase {

// What identifies a Firebase project and this app in it. The API key is a
// secret: it is sent only as the key parameter of the token endpoints and is
// never logged.
struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    // The Realtime Database; empty for one kept in memory.
    QString databaseUrl;
    QString storageBucket;
    QString bundleId;
    // Where the token endpoints live; tests point them at a local server.
    QUrl identityToolkitRoot{QStringLiteral("https://identitytoolkit.googleapis.com/")};
    QUrl secureTokenRoot{QStringLiteral("https://securetoken.googleapis.com/")};

    bool operator==(const FirebaseOptions&) const = default;
};

} // namespace firebase
