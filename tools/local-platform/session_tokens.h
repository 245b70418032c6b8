#pragma once

#include <QByteArray>
#include <QString>

namespace platform_demo {

// The API tokens the sign-ins hand out: a random nonce and its signature, an
// HMAC-SHA256 of the user id and the nonce under a key kept in the user's
// cache folder (owner-only). A session thus outlives a restart of the
// platform, as with a real server, and only a token the platform signed for
// that user passes. Without a writable cache folder the key lasts for the run.
class SessionTokens {
public:
    SessionTokens();

    [[nodiscard]] QString issue(const QString& userId) const;
    [[nodiscard]] bool isTokenOf(const QString& userId, const QString& token) const;

private:
    [[nodiscard]] QByteArray signature(const QString& userId, const QByteArray& nonce) const;

    QByteArray m_key;
};

} // namespace platform_demo
