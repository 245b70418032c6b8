#pragma once

#include <QDateTime>
#include <QString>

namespace firebase {

// The signed-in user. The ID token is a secret: it goes only into requests
// (the database's auth parameter) and never into a log. The refresh token
// stays inside FirebaseAuth.
struct FirebaseUser {
    QString uid;
    QString idToken;
    // When the ID token stops being accepted, on tk::clock()'s time line.
    QDateTime expiresAt;

    bool operator==(const FirebaseUser&) const = default;
};

} // namespace firebase
