/*
 * Answers sign-in and refresh requests from tables held in memory. Both routes check the API key
 * first and then their own credential, and both end in issue(), which raises the shared serial and
 * records which user the new refresh token belongs to. A sign-in succeeds only after
 * acceptCustomToken() has named its token, and a refresh only with a token that issue() recorded.
 */
#include "tests/support/firebase/fake_auth_server.h"

#include "toolkit/json/json.h"

namespace ts {
namespace {

// Each refusal is an HTTP 400 with the same number in the body, so only `code`, sent as the
// message, tells them apart.
FakeReply authErrorReply(const char* code)
{
    return FakeReply::json({{"error", {{"code", 400}, {"message", code}, {"status", "INVALID_ARGUMENT"}}}}, 400);
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

FakeAuthServer::FakeAuthServer(QString apiKey) : m_apiKey(std::move(apiKey))
{
    m_http.on("POST", QStringLiteral("/v1/accounts:signInWithCustomToken"),
              [this](const RecordedRequest& request) { return signIn(request); });
    m_http.on("POST", QStringLiteral("/v1/token"), [this](const RecordedRequest& request) { return refresh(request); });
}

void FakeAuthServer::acceptCustomToken(const QString& customToken, const QString& uid)
{
    m_customTokens.insert(customToken, uid);
}

QString FakeAuthServer::idTokenFor(const QString& uid, int serial)
{
    // JWT parts are base64url without padding. The signature is a fixed word, so the token can be
    // taken apart but not verified.
    const auto part = [](const tk::Json& json) {
        return QString::fromLatin1(
            tk::dumpJson(json).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part({{"alg", "RS256"}, {"typ", "JWT"}}) + QLatin1Char('.') +
           part({{"user_id", text(uid)}, {"sub", text(uid)}, {"serial", serial}}) + QStringLiteral(".signature");
}

bool FakeAuthServer::hasKey(const RecordedRequest& request) const
{
    return request.queryValue(u"key") == m_apiKey;
}

std::pair<QString, QString> FakeAuthServer::issue(const QString& uid)
{
    // Raised before use: a first call for "u1" gives serial 1 and the refresh token
    // "refresh-u1-1".
    ++m_serial;
    m_lastIdToken = idTokenFor(uid, m_serial);
    const QString refreshToken = QStringLiteral("refresh-%1-%2").arg(uid).arg(m_serial);
    m_refreshTokens.insert(refreshToken, uid);
    return {m_lastIdToken, refreshToken};
}

FakeReply FakeAuthServer::signIn(const RecordedRequest& request)
{
    if (!hasKey(request))
        return authErrorReply("API_KEY_INVALID");
    const tk::Json body = request.json();
    const QString customToken = QString::fromStdString(body.value("token", std::string()));
    // A missing returnSecureToken counts as false and is refused too. The custom token stays in
    // the table, so it can sign in again.
    if (!m_customTokens.contains(customToken) || body.value("returnSecureToken", false) != true)
        return authErrorReply("INVALID_CUSTOM_TOKEN");
    const auto [idToken, refreshToken] = issue(m_customTokens.value(customToken));
    return FakeReply::json({{"kind", "identitytoolkit#VerifyCustomTokenResponse"},
                            {"idToken", text(idToken)},
                            {"refreshToken", text(refreshToken)},
                            {"expiresIn", std::to_string(m_lifetime.count())},
                            {"isNewUser", false}});
}

FakeReply FakeAuthServer::refresh(const RecordedRequest& request)
{
    if (!hasKey(request))
        return authErrorReply("API_KEY_INVALID");
    if (request.formValue(u"grant_type") != QStringLiteral("refresh_token"))
        return authErrorReply("INVALID_GRANT_TYPE");
    // A missing field becomes an empty token, which issue() never records, so it is answered like
    // an unknown one.
    const QString oldToken = request.formValue(u"refresh_token").value_or(QString());
    if (!m_refreshTokens.contains(oldToken))
        return authErrorReply("TOKEN_EXPIRED");
    // Taking the token out makes it good for one refresh: after "refresh-u1-1" is exchanged,
    // sending it again gets TOKEN_EXPIRED.
    const QString uid = m_refreshTokens.take(oldToken);
    const auto [idToken, refreshToken] = issue(uid);
    return FakeReply::json({{"expires_in", std::to_string(m_lifetime.count())},
                            {"token_type", "Bearer"},
                            {"refresh_token", text(refreshToken)},
                            {"id_token", text(idToken)},
                            {"user_id", text(uid)},
                            {"project_id", "lindmar-test"}});
}

} // namespace ts
