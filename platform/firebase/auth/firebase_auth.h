#pragma once

#include "platform/firebase/app/firebase_options.h"
#include "platform/firebase/auth/firebase_user.h"

#include "toolkit/async/completer.h"
#include "toolkit/json/json_fwd.h"
#include "toolkit/time/clock.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

namespace firebase {

// Firebase Authentication by custom token, over the public REST endpoints:
// accounts:signInWithCustomToken on the Identity Toolkit host exchanges the
// server's custom token for an ID token and a refresh token; token on the
// Secure Token host trades the refresh token for a new ID token. The ID token
// is refreshed kRefreshMargin before it expires, on tk::clock(), and again on
// demand when idToken() finds it expired. Failures throw AuthException with
// the server's code ("INVALID_CUSTOM_TOKEN", "TOKEN_EXPIRED", ...), or
// NETWORK_REQUEST_FAILED when no answer came. Nobody stays signed in across
// runs: nothing is stored.
class FirebaseAuth final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::minutes kRefreshMargin{5};

    // Throws FirebaseException "insecure-url" for token hosts that are not
    // https (plain http only to a loopback address).
    explicit FirebaseAuth(FirebaseOptions options, QObject* parent = nullptr);
    ~FirebaseAuth() override;
    Q_DISABLE_COPY_MOVE(FirebaseAuth)

    [[nodiscard]] const std::optional<FirebaseUser>& currentUser() const { return m_user; }

    [[nodiscard]] QCoro::Task<FirebaseUser> signInWithCustomToken(QString customToken);
    // The current ID token, refreshed first when it is about to expire or when
    // `forceRefresh`. Throws AuthException "NO_CURRENT_USER" when nobody is
    // signed in. Concurrent callers share one refresh.
    [[nodiscard]] QCoro::Task<QString> idToken(bool forceRefresh = false);
    void signOut();

Q_SIGNALS:
    // Someone signed in or out. A refreshed token alone is not a change of user.
    void userChanged();

private:
    struct Tokens {
        QString uid;
        QString idToken;
        QString refreshToken;
        qint64 expiresInSeconds = 0;
    };

    [[nodiscard]] QCoro::Task<tk::Json> call(QUrl url, QByteArray contentType, QByteArray body);
    [[nodiscard]] QCoro::Task<QString> refresh();
    [[nodiscard]] QCoro::Task<> refreshInBackground();
    void accept(const Tokens& tokens);
    // Sign-in and sign-out start a new generation; answers to requests of an
    // older one are dropped.
    void newGeneration();

    FirebaseOptions m_options;
    QNetworkAccessManager m_network;
    std::optional<FirebaseUser> m_user;
    QString m_refreshToken;
    quint64 m_generation = 0;
    std::optional<tk::Completer<QString>> m_pendingRefresh;
    std::unique_ptr<tk::Timer> m_refreshTimer;
    // This client's slots in the secret scrubber: a new token replaces the
    // one it follows there.
    QString m_idTokenSlot;
    QString m_refreshTokenSlot;
    QString m_customTokenSlot;
};

} // namespace firebase
