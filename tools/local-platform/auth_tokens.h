#pragma once

#include "toolkit/json/json_fwd.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <memory>

namespace platform_demo {

// The Firebase tokens the platform hands out: the custom token of the demo
// student, and the ID and refresh tokens of the Firebase token endpoints.
// Tokens are random per run and known only to this process; an ID token is
// a JWT whose claims name the student, as the app reads it.
class AuthTokens {
public:
    // `account`: fixtures/accounts/demo_student.json ({email, phone,
    // password, user}); null when there is none.
    explicit AuthTokens(const tk::Json& account);
    ~AuthTokens();
    AuthTokens(const AuthTokens&) = delete;
    AuthTokens& operator=(const AuthTokens&) = delete;

    // auth/getFirebaseLoginToken: a custom token for the demo student.
    [[nodiscard]] ts::FakeReply firebaseLoginToken();
    // /identitytoolkit/v1/accounts:signInWithCustomToken
    [[nodiscard]] ts::FakeReply signInWithCustomToken(const ts::RecordedRequest& request);
    // /securetoken/v1/token: a refresh token for new ID and refresh tokens.
    [[nodiscard]] ts::FakeReply refreshToken(const ts::RecordedRequest& request);

private:
    std::unique_ptr<tk::Json> m_account;
    // Token -> user id.
    QHash<QString, QString> m_customTokens;
    QHash<QString, QString> m_refreshTokens;
};

} // namespace platform_demo
