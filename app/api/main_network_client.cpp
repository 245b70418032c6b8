#include "app/api/main_network_client.h"

#include "app/api/custom_network_exception.h"
#include "app/api/form_body.h"
#include "app/api/reply_body.h"
#include "app/api/reply_reader.h"
#include "app/api/send_once_body.h"
#include "app/api/session_cookie_jar.h"
#include "app/api/transport_error.h"
#include "app/config/app_version.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/log_redaction.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "config/build_settings.h"
#include "config/runtime_settings.h"
#include "platform/firebase/common/url_policy.h"
#include "toolkit/engine/application_wide.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

#include <array>
#include <memory>

namespace {

const QString kSessionExpiredText = QStringLiteral("Unauthorized - Session expired");

// The headers that identify the client or the user; they go to the app's own
// servers only.
constexpr std::array kCredentialHeaders{QByteArrayView("Auth-Key"), QByteArrayView("Client-Service"),
                                        QByteArrayView("Authorization"), QByteArrayView("User-ID"),
                                        QByteArrayView("ios_token")};

// Query fields as a form-urlencoded query component: everything outside the
// unreserved characters is percent-encoded, "+" included, so servers that
// read "+" as a blank see the caller's text.
QByteArray encodeQuery(const tk::Json& queries)
{
    QByteArray query;
    for (const auto& [key, value] : queries.items()) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(QString::fromStdString(key)) + '=' + QUrl::toPercentEncoding(fieldText(value));
    }
    return query;
}

QUrl withQuery(const QString& address, const tk::Json& queries)
{
    QUrl url(address);
    if (queries.empty())
        return url;
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query += '&';
    query += encodeQuery(queries);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

// The app's own servers: the current and the app's API root and the test-pass
// root. Roots end in "/", so a text prefix also fixes the host.
bool isOwnServer(const QUrl& url)
{
    const FlavorConfig& config = FlavorConfig::instance();
    const QString address = url.toString(QUrl::FullyEncoded);
    for (const std::optional<QString>& root :
         {config.baseUrl, config.baseUrlAlias, std::optional<QString>(settings::testPassApiRoot())}) {
        if (root && root->endsWith(QLatin1Char('/')) && address.startsWith(*root))
            return true;
    }
    return false;
}

void setRequestToken(HeaderList& headers)
{
    const QString token = QStringLiteral("{\"timestamp\":\"") + QString::number(tk::now().toMSecsSinceEpoch()) +
                          QStringLiteral("\",\"is_ios\":\"1\"}");
    setHeader(headers, "ios_token", headerText(Security::encrypt(token)));
}

void logCall(const QString& base, const QString& path, const RequestOptions& options)
{
    // Fields and headers that carry passwords, codes and tokens are redacted.
    QString headers;
    for (const auto& [name, value] : options.extraHeaders) {
        const QString headerName = QString::fromLatin1(name);
        headers +=
            headerName + QStringLiteral(": ") +
            (LogRedaction::isSecretName(headerName) ? QString(LogRedaction::kRedacted) : QString::fromUtf8(value)) +
            QLatin1Char(' ');
    }
    dLog(QStringLiteral("API Called => ") + base + path + QStringLiteral(" \n body => ") +
         tk::dartText(LogRedaction::redact(options.body)) + QStringLiteral(" \n query => ") +
         tk::dartText(LogRedaction::redact(options.queries)) + QStringLiteral(" \n headers => {") + headers +
         QStringLiteral("} \n ") + tk::dartText(options.disableAuthorization));
}

QString baseFor(const std::optional<QString>& newBaseUrl)
{
    return newBaseUrl ? *newBaseUrl : FlavorConfig::instance().baseUrl.value_or(QString());
}

} // namespace

// A request ready to go out.
struct MainNetworkClient::Outgoing {
    enum class Body { None, Form, Json };

    RequestType type = RequestType::GET;
    QUrl url;
    HeaderList headers;
    Body bodyKind = Body::None;
    tk::Json body;
    bool ownServer = false;
    // The session that asked, taken before its headers are read.
    SessionFence session;

    // Where each kind puts the query fields and the body; the older entry
    // point (`plainEntry`) sends no query fields with POST and sends PUT's
    // body as JSON.
    static Outgoing compose(RequestType type, const QString& base, const QString& path, const tk::Json& queries,
                            tk::Json body, bool plainEntry)
    {
        Outgoing outgoing;
        outgoing.type = type;
        bool queryInUrl = true;
        switch (type) {
        case RequestType::GET:
        case RequestType::GET_RAW:
            break;
        case RequestType::PUT:
            if (plainEntry) {
                queryInUrl = false;
                outgoing.bodyKind = Body::Json;
            }
            break;
        case RequestType::POST:
            queryInUrl = !plainEntry;
            outgoing.bodyKind = Body::Form;
            break;
        case RequestType::POST_RAW:
            queryInUrl = false;
            outgoing.bodyKind = Body::Json;
            break;
        }
        const QString address = type == RequestType::GET_RAW ? path : base + path;
        outgoing.url = queryInUrl ? withQuery(address, queries) : QUrl(address);
        if (outgoing.bodyKind != Body::None)
            outgoing.body = std::move(body);
        return outgoing;
    }
};

MainNetworkClient::MainNetworkClient() : m_cookies(new SessionCookieJar)
{
    m_network.setCookieJar(m_cookies);
}

MainNetworkClient& MainNetworkClient::shared()
{
    return tk::ApplicationWide<MainNetworkClient>::get(
        [] { return std::unique_ptr<MainNetworkClient>(new MainNetworkClient); });
}

QCoro::Task<HeaderList> MainNetworkClient::getHeaders(bool skipHeaders)
{
    const int appVersion = co_await getAppVersion();
    const LocalRepo repo;
    const QString auth = repo.getAuth();
    HeaderList headers;
    headers.reserve(7);
    headers.append({"Auth-Key", QByteArray(settings::kAuthKey)});
    headers.append({"Client-Service", QByteArray(settings::kClientService)});
    headers.append({"Authorization", headerText(auth)});
    headers.append({"User-ID", headerText(repo.getUserId())});
    setRequestToken(headers);
    headers.append({"x-tenant-app-version", QByteArray::number(appVersion)});
    headers.append({"Device-Type", QByteArrayLiteral("ios")});
    if (!skipHeaders && DefaultConfig::inReviewMode() && !UIHelper::isStringNOE(auth)) {
        const HeaderList review = co_await DefaultConfig::getReviewCreds();
        for (const auto& [name, value] : review)
            setHeader(headers, name, value);
    }
    co_return headers;
}

QCoro::Task<ApiResponse> MainNetworkClient::request(RequestType type, QString path, RequestOptions options)
{
    const FlavorConfig& config = FlavorConfig::instance();
    const QString base = baseFor(options.newBaseUrl);
    logCall(base, path, options);

    tk::Json queries = options.queries;
    if (config.currentLinkedCourseId && !UIHelper::isStringNOE(*config.currentLinkedCourseId)) {
        queries["lc_app_api_url"] = config.baseUrlAlias.value_or(QString());
        queries["linked_course_id"] = *config.currentLinkedCourseId;
    }
    if (base == settings::testPassApiRoot() && !queries.contains("client_api_url"))
        queries["client_api_url"] = config.baseUrlAlias.value_or(QString());

    Outgoing outgoing = Outgoing::compose(type, base, path, queries, std::move(options.body), false);
    outgoing.ownServer = isOwnServer(outgoing.url);
    outgoing.headers = co_await headersFor(outgoing.ownServer, options.skipHeaders);
    for (const auto& [name, value] : options.extraHeaders)
        setHeader(outgoing.headers, name, value);
    if (options.disableAuthorization)
        removeHeader(outgoing.headers, "Authorization");
    co_return co_await send(std::move(outgoing));
}

QCoro::Task<ApiResponse> MainNetworkClient::requestWithResponse(RequestType type, QString path,
                                                                PlainRequestOptions options)
{
    const QString base = baseFor(options.newBaseUrl);
    RequestOptions logged;
    logged.body = options.body;
    logged.queries = options.queries;
    logCall(base, path, logged);

    Outgoing outgoing = Outgoing::compose(type, base, path, options.queries, std::move(options.body), true);
    outgoing.ownServer = isOwnServer(outgoing.url);
    outgoing.headers = co_await headersFor(outgoing.ownServer, options.skipHeaders);
    ApiResponse response = co_await send(std::move(outgoing));
    if (type == RequestType::GET && response.statusCode != 200)
        throw BadRequestException(tk::Json(response.statusMessage));
    co_return response;
}

QCoro::Task<HeaderList> MainNetworkClient::headersFor(bool ownServer, bool skipHeaders)
{
    if (ownServer)
        co_return co_await getHeaders(skipHeaders);
    // Another host sees neither the client's keys nor the user's.
    HeaderList headers = co_await getHeaders(true);
    for (QByteArrayView name : kCredentialHeaders)
        removeHeader(headers, name);
    co_return headers;
}

QNetworkReply* MainNetworkClient::start(const Outgoing& outgoing)
{
    QNetworkRequest request(outgoing.url);
    // Credentials never follow a redirect to another origin; other requests
    // may be redirected, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, outgoing.ownServer
                                                                       ? QNetworkRequest::SameOriginRedirectPolicy
                                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    api_reply::prepare(request, outgoing.headers);
    SessionCookieJar::prepare(request);

    // Every POST and PUT goes out once (sendOnce): a toggle sent twice flips
    // back, and an order, a comment or an upload sent twice is made twice.
    const QNetworkAccessManager::Operation operation =
        outgoing.type == RequestType::PUT ? QNetworkAccessManager::PutOperation : QNetworkAccessManager::PostOperation;
    switch (outgoing.bodyKind) {
    case Outgoing::Body::None:
        if (outgoing.type == RequestType::PUT)
            return sendOnce(m_network, request, operation, QByteArray());
        return m_network.get(request);
    case Outgoing::Body::Json:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return sendOnce(m_network, request, operation, tk::dumpJson(outgoing.body));
    case Outgoing::Body::Form: {
        FormBody form = formBody(outgoing.body);
        form.describe(request);
        return sendOnce(m_network, request, operation, std::move(form.bytes));
    }
    }
    Q_UNREACHABLE();
}

QCoro::Task<ApiResponse> MainNetworkClient::send(Outgoing outgoing)
{
    if (!firebase::isAllowedUrl(outgoing.url))
        throw TransportError::refusedUrl();

    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(start(outgoing),
                                                                         [](QNetworkReply* r) { r->deleteLater(); });
    co_await qCoro(reply.get()).waitForFinished();
    m_cookies->keepCookiesOf(*reply, outgoing.session);

    ApiResponse response =
        api_reply::read(*reply, {.type = outgoing.type, .url = outgoing.url, .headers = std::move(outgoing.headers)});
    if (response.statusCode >= 200 && response.statusCode <= 299)
        co_return response;
    // Only the app's own servers speak for the session; a 401 from anywhere
    // else (a raw GET of a server-sent link) is that host's failure. A 401 to
    // a request of a session that has ended since speaks for that session
    // only: it must not end the one that followed.
    if (response.statusCode == 401 && outgoing.ownServer) {
        dLog(QStringLiteral("Error details: ") + response.statusMessage);
        if (outgoing.session.holds())
            handleUnauthorized();
        response.statusMessage = kSessionExpiredText;
        response.data = tk::Json();
        co_return response;
    }
    throw TransportError(std::move(response));
}

void MainNetworkClient::handleUnauthorized()
{
    if (onSessionExpired)
        onSessionExpired();
}
