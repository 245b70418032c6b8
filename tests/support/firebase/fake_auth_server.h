#pragma once

#include "tests/support/qt_printers.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <chrono>

namespace ts {

// The two public token endpoints of Firebase Authentication on one
// FakeHttpServer: POST /v1/accounts:signInWithCustomToken and POST /v1/token,
// each checking the API key. Custom tokens are accepted once the test names
// them; every ID token it issues is a JWT-shaped text naming the user, and
// differs from the ones before.
class FakeAuthServer final {
public:
    explicit FakeAuthServer(QString apiKey);
    Q_DISABLE_COPY_MOVE(FakeAuthServer)

    // For both FirebaseOptions::identityToolkitRoot and secureTokenRoot.
    [[nodiscard]] QUrl root() const { return m_http.baseUrl(); }
    [[nodiscard]] FakeHttpServer& http() { return m_http; }

    void acceptCustomToken(const QString& customToken, const QString& uid);
    // How long the ID tokens it issues say they last (3600 s by default).
    void setTokenLifetime(std::chrono::seconds lifetime) { m_lifetime = lifetime; }
    // Refreshes fail from now on with TOKEN_EXPIRED.
    void revokeRefreshTokens() { m_refreshTokens.clear(); }

    [[nodiscard]] const QString& lastIdToken() const { return m_lastIdToken; }
    // An ID token naming `uid`, told apart by `serial`.
    [[nodiscard]] static QString idTokenFor(const QString& uid, int serial);

private:
    [[nodiscard]] FakeReply signIn(const RecordedRequest& request);
    [[nodiscard]] FakeReply refresh(const RecordedRequest& request);
    // Issues a new pair of tokens for `uid`.
    [[nodiscard]] std::pair<QString, QString> issue(const QString& uid);
    [[nodiscard]] bool hasKey(const RecordedRequest& request) const;

    FakeHttpServer m_http;
    QString m_apiKey;
    QHash<QString, QString> m_customTokens;
    // Refresh token to user id.
    QHash<QString, QString> m_refreshTokens;
    std::chrono::seconds m_lifetime{3600};
    int m_serial = 0;
    QString m_lastIdToken;
};

} // namespace ts
