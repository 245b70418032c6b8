#include "platform/firebase/auth/firebase_auth.h"

#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/common/secret_scrubber.h"
#include "platform/firebase/common/secure_http.h"
#include "platform/firebase/common/url_policy.h"

#include "toolkit/async/detach.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"

#include <QPointer>

namespace firebase {
namespace {

// The member names of the two endpoints' answers.
struct TokenFields {
    const char* idToken;
    const char* refreshToken;
    const char* expiresIn;
};
constexpr TokenFields kSignInFields{"idToken", "refreshToken", "expiresIn"};
constexpr TokenFields kRefreshFields{"id_token", "refresh_token", "expires_in"};

// Refresh failures after which the refresh token is worthless.
bool endsSession(const QString& code)
{
    static const QStringList kCodes{QStringLiteral("TOKEN_EXPIRED"), QStringLiteral("USER_DISABLED"),
                                    QStringLiteral("USER_NOT_FOUND"), QStringLiteral("INVALID_REFRESH_TOKEN")};
    return kCodes.contains(code);
}

[[noreturn]] void invalidAnswer(const QString& what)
{
    throw AuthException(QStringLiteral("INVALID_RESPONSE"), what);
}

QUrl endpoint(const QUrl& root, const QString& path, const QString& apiKey)
{
    QUrl url = root.resolved(QUrl(path));
    url.setQuery(QStringLiteral("key=") + QString::fromLatin1(QUrl::toPercentEncoding(apiKey)), QUrl::StrictMode);
    return url;
}

QString text(const tk::Json& answer, const char* name)
{
    if (!answer.is_object() || !answer.contains(name) || !answer.at(name).is_string())
        invalidAnswer(QStringLiteral("no %1 in the answer").arg(QLatin1StringView(name)));
    return QString::fromStdString(answer.at(name).get<std::string>());
}

// The user id inside an ID token, a JWT whose middle part is base64url JSON.
QString uidOf(const QString& idToken)
{
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() != 3)
        invalidAnswer(QStringLiteral("the ID token is not a JWT"));
    const QByteArray claims = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    try {
        const tk::Json payload = tk::parseJson(claims);
        for (const char* name : {"user_id", "sub"}) {
            if (payload.is_object() && payload.contains(name) && payload.at(name).is_string())
                return QString::fromStdString(payload.at(name).get<std::string>());
        }
    } catch (const tk::FormatError&) {}
    invalidAnswer(QStringLiteral("the ID token names no user"));
}

qint64 secondsOf(const tk::Json& answer, const char* name)
{
    bool ok = false;
    const qint64 seconds = text(answer, name).toLongLong(&ok);
    if (!ok || seconds <= 0)
        invalidAnswer(QStringLiteral("no usable %1 in the answer").arg(QLatin1StringView(name)));
    return seconds;
}

// The server's error: {"error": {"code": 400, "message": "CODE : details"}}.
AuthException errorOf(const http::Response& response)
{
    if (response.status == 0)
        return AuthException(QStringLiteral("NETWORK_REQUEST_FAILED"), response.failure);
    try {
        const tk::Json answer = tk::parseJson(response.body);
        const tk::Json& error = answer.at("error");
        const QString message = QString::fromStdString(error.at("message").get<std::string>());
        return AuthException(message.section(QLatin1Char(':'), 0, 0).trimmed(), message);
    } catch (const tk::FormatError&) {
    } catch (const tk::Json::exception&) {}
    return AuthException(QStringLiteral("HTTP_ERROR"), QStringLiteral("HTTP %1").arg(response.status));
}

} // namespace

FirebaseAuth::FirebaseAuth(FirebaseOptions options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    requireAllowedUrl(m_options.identityToolkitRoot, QStringLiteral("The Identity Toolkit root"));
    requireAllowedUrl(m_options.secureTokenRoot, QStringLiteral("The Secure Token root"));
    static quint64 lastAuthClient = 0;
    const QString slots = QStringLiteral("auth-%1/").arg(++lastAuthClient);
    m_idTokenSlot = slots + QStringLiteral("id-token");
    m_refreshTokenSlot = slots + QStringLiteral("refresh-token");
    m_customTokenSlot = slots + QStringLiteral("custom-token");
}

FirebaseAuth::~FirebaseAuth()
{
    SecretScrubber& scrubber = SecretScrubber::shared();
    for (const QString& slot : {m_idTokenSlot, m_refreshTokenSlot, m_customTokenSlot})
        scrubber.replace(slot, QString());
}

QCoro::Task<tk::Json> FirebaseAuth::call(QUrl url, QByteArray contentType, QByteArray body)
{
    http::Request request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers = {{"Content-Type", contentType}};
    request.body = std::move(body);
    const http::Response response = co_await http::send(&m_network, std::move(request));
    if (response.status != 200)
        throw errorOf(response);
    try {
        co_return tk::parseJson(response.body);
    } catch (const tk::FormatError&) {
        invalidAnswer(QStringLiteral("the answer is not JSON"));
    }
}

QCoro::Task<FirebaseUser> FirebaseAuth::signInWithCustomToken(QString customToken)
{
    SecretScrubber::shared().replace(m_customTokenSlot, customToken);
    const QPointer<FirebaseAuth> self(this);
    const tk::Json request{{"token", customToken.toStdString()}, {"returnSecureToken", true}};
    const QUrl url =
        endpoint(m_options.identityToolkitRoot, QStringLiteral("v1/accounts:signInWithCustomToken"), m_options.apiKey);
    const tk::Json answer = co_await call(url, "application/json", tk::dumpJson(request));
    if (!self)
        throw AuthException(QStringLiteral("APP_DELETED"), QStringLiteral("the app went away during the sign-in"));
    Tokens tokens;
    tokens.idToken = text(answer, kSignInFields.idToken);
    tokens.refreshToken = text(answer, kSignInFields.refreshToken);
    tokens.expiresInSeconds = secondsOf(answer, kSignInFields.expiresIn);
    tokens.uid = uidOf(tokens.idToken);
    newGeneration();
    accept(tokens);
    Q_EMIT userChanged();
    // QCoro moves from an lvalue handed to co_return: return a copy of the member.
    co_return FirebaseUser(*m_user);
}

QCoro::Task<QString> FirebaseAuth::idToken(bool forceRefresh)
{
    if (!m_user)
        throw AuthException(QStringLiteral("NO_CURRENT_USER"), QStringLiteral("nobody is signed in"));
    const std::chrono::milliseconds margin = kRefreshMargin;
    if (!forceRefresh && tk::now() < m_user->expiresAt.addMSecs(-margin.count()))
        co_return QString(m_user->idToken);
    co_return co_await refresh();
}

QCoro::Task<QString> FirebaseAuth::refresh()
{
    if (m_pendingRefresh)
        co_return co_await m_pendingRefresh->future();
    tk::Completer<QString> done;
    m_pendingRefresh = done;
    const QPointer<FirebaseAuth> self(this);
    const quint64 generation = m_generation;
    try {
        const QByteArray form = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(m_refreshToken);
        const QUrl url = endpoint(m_options.secureTokenRoot, QStringLiteral("v1/token"), m_options.apiKey);
        const tk::Json answer = co_await call(url, "application/x-www-form-urlencoded", form);
        if (!self || generation != m_generation)
            throw AuthException(QStringLiteral("USER_SIGNED_OUT"),
                                QStringLiteral("the user changed during the refresh"));
        Tokens tokens;
        tokens.idToken = text(answer, kRefreshFields.idToken);
        tokens.refreshToken = text(answer, kRefreshFields.refreshToken);
        tokens.expiresInSeconds = secondsOf(answer, kRefreshFields.expiresIn);
        tokens.uid = uidOf(tokens.idToken);
        m_pendingRefresh.reset();
        accept(tokens);
        done.complete(tokens.idToken);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self && generation == m_generation) {
            m_pendingRefresh.reset();
            try {
                std::rethrow_exception(error);
            } catch (const AuthException& authError) {
                if (endsSession(authError.code()))
                    signOut();
            } catch (...) {}
        }
        done.completeError(error);
    }
    co_return co_await done.future();
}

QCoro::Task<> FirebaseAuth::refreshInBackground()
{
    try {
        (void)co_await refresh();
    } catch (const AuthException&) {
        // Offline or refused: idToken() tries again when someone needs one,
        // and a refused refresh token has signed the user out already.
    }
}

void FirebaseAuth::signOut()
{
    const bool wasSignedIn = m_user.has_value();
    newGeneration();
    m_user.reset();
    m_refreshToken.clear();
    if (wasSignedIn)
        Q_EMIT userChanged();
}

void FirebaseAuth::accept(const Tokens& tokens)
{
    SecretScrubber& scrubber = SecretScrubber::shared();
    scrubber.replace(m_idTokenSlot, tokens.idToken);
    scrubber.replace(m_refreshTokenSlot, tokens.refreshToken);
    m_refreshToken = tokens.refreshToken;
    m_user = FirebaseUser{tokens.uid, tokens.idToken, tk::now().addSecs(tokens.expiresInSeconds)};
    const std::chrono::milliseconds margin = kRefreshMargin;
    const qint64 untilRefresh = tk::now().msecsTo(m_user->expiresAt) - margin.count();
    m_refreshTimer = tk::singleShot(std::chrono::milliseconds(std::max<qint64>(0, untilRefresh)),
                                    [this] { tk::detach(refreshInBackground()); });
}

void FirebaseAuth::newGeneration()
{
    ++m_generation;
    m_pendingRefresh.reset();
    m_refreshTimer.reset();
}

} // namespace firebase
