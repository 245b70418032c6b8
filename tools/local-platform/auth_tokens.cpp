/*
 * Hands out tokens in a chain: firebaseLoginToken() makes a custom token, signInWithCustomToken()
 * answers it with an ID token and a refresh token, and refreshToken() trades a refresh token for
 * the next pair. Two hashes carry the user id from step to step, and a custom or refresh token is
 * accepted only while it is a key in its hash.
 */
#include "tools/local-platform/auth_tokens.h"

#include "tools/local-platform/replies.h"

#include "toolkit/json/json.h"

namespace platform_demo {
namespace {

// An ID token as the app reads it: a JWT whose claims name the user, with a
// random signature nobody checks.
std::string idTokenFor(const QString& uid)
{
    // A JWT part is JSON in URL-safe base64 without padding; the parts are joined by dots below.
    const auto part = [](const tk::Json& json) {
        return tk::dumpJson(json).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const std::string user = uid.toStdString();
    const QByteArray token = part({{"alg", "RS256"}, {"typ", "JWT"}}) + '.' + part({{"user_id", user}, {"sub", user}}) +
                             '.' + randomToken(32).toLatin1();
    return token.toStdString();
}

} // namespace

AuthTokens::AuthTokens(const tk::Json& account) : m_account(std::make_unique<tk::Json>(account))
{}

// Defined here, where tk::Json is a complete type, because unique_ptr needs that to delete the
// account.
AuthTokens::~AuthTokens() = default;

ts::FakeReply AuthTokens::firebaseLoginToken()
{
    const QString token = randomToken(32);
    // value() would throw on a null account, so that case reads as an empty user and the token
    // stands for "demo".
    const tk::Json user = m_account->is_object() ? m_account->value("user", tk::Json::object()) : tk::Json::object();
    m_customTokens.insert(token, QString::fromStdString(user.value("userid", std::string("demo"))));
    return ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"result", token.toStdString()}});
}

ts::FakeReply AuthTokens::signInWithCustomToken(const ts::RecordedRequest& request)
{
    const auto refused = [] {
        return ts::FakeReply::json({{"error", {{"code", 400}, {"message", "INVALID_CUSTOM_TOKEN"}}}}, 400);
    };
    tk::Json body;
    try {
        body = request.json();
    } catch (const std::exception&) {
        return refused();
    }
    // A body that is no object, or has no "token", gives an empty string, which is refused like an
    // unknown token.
    const QString custom = QString::fromStdString(body.is_object() ? body.value("token", std::string()) : "");
    if (!m_customTokens.contains(custom))
        return refused();
    const QString refresh = randomToken(32);
    m_refreshTokens.insert(refresh, m_customTokens.value(custom));
    return ts::FakeReply::json({{"kind", "identitytoolkit#VerifyCustomTokenResponse"},
                                {"idToken", idTokenFor(m_customTokens.value(custom))},
                                {"refreshToken", refresh.toStdString()},
                                {"expiresIn", "3600"},
                                {"isNewUser", false}});
}

ts::FakeReply AuthTokens::refreshToken(const ts::RecordedRequest& request)
{
    const QString old = request.formValue(u"refresh_token").value_or(QString());
    if (!m_refreshTokens.contains(old))
        return ts::FakeReply::json({{"error", {{"code", 400}, {"message", "TOKEN_EXPIRED"}}}}, 400);
    // take() removes the old token, so each refresh token works once; sent again, it gets
    // TOKEN_EXPIRED.
    const QString uid = m_refreshTokens.take(old);
    const QString refresh = randomToken(32);
    m_refreshTokens.insert(refresh, uid);
    return ts::FakeReply::json({{"expires_in", "3600"},
                                {"token_type", "Bearer"},
                                {"refresh_token", refresh.toStdString()},
                                {"id_token", idTokenFor(uid)},
                                {"user_id", uid.toStdString()}});
}

} // namespace platform_demo
