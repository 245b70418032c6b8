#pragma once

#include <QString>

#include <stdexcept>

namespace firebase {

// An error reported by one of the Firebase services. `code` is meant for code:
// Authentication passes the server's own code ("INVALID_CUSTOM_TOKEN"); the
// other services use short kebab-case names ("permission-denied",
// "invalid-path"); the app registry, URL checks and the crash report store
// throw this base class ("duplicate-app", "no-app", "insecure-url",
// "io-error"). `message` is for developers. Neither ever holds a token, a
// key or a request URL, since errors end up in logs and crash reports.
class FirebaseException : public std::runtime_error {
public:
    FirebaseException(QString code, QString message);

    [[nodiscard]] const QString& code() const noexcept { return m_code; }
    [[nodiscard]] const QString& message() const noexcept { return m_message; }

private:
    QString m_code;
    QString m_message;
};

// Sign-in and token refresh.
class AuthException final : public FirebaseException {
public:
    using FirebaseException::FirebaseException;
};

// Realtime Database: invalid-path, invalid-value, invalid-query (refused before
// sending); permission-denied (401, 403, a cancelled stream), invalid-request
// (other 4xx), server-error (5xx), network-error (no answer, or a refused
// redirect), invalid-response (not JSON); max-retries (a transaction that kept
// losing).
class DatabaseException final : public FirebaseException {
public:
    using FirebaseException::FirebaseException;
};

// Topic subscriptions: invalid-argument.
class MessagingException final : public FirebaseException {
public:
    using FirebaseException::FirebaseException;
};

} // namespace firebase
