/*
 * Sends HTTP requests through Qt and decides itself what each redirect may do. send() loops:
 * start() issues one request, redirectOf() judges the finished reply, and the loop either ends
 * with a Response or goes round with the Request that redirectOf() built. Credentials sit in the
 * query items of kCredentialItems, so the redirect rules come down to the next URL: the target as
 * the server sent it, with missing credentials added, or with credentials removed. A status
 * reaches the caller only after the checks for a broken or cut transfer; otherwise the Response
 * has status 0 and a failure text.
 */
#include "platform/firebase/common/secure_http.h"

#include "platform/firebase/common/reply_status.h"
#include "platform/firebase/common/url_policy.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <array>

#include <qcoro/qcoronetworkreply.h>

namespace firebase::http {
namespace {

// The query items that carry credentials: the database's ID token and the
// project's API key.
constexpr std::array kCredentialItems{QLatin1StringView("auth"), QLatin1StringView("key")};

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // A missing port counts as -1, so a URL that spells out the default port is another origin
    // than one that omits it, and falls under the stricter rules.
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

QUrl withoutCredentials(QUrl url)
{
    QUrlQuery query(url);
    for (QLatin1StringView item : kCredentialItems)
        query.removeAllQueryItems(item);
    url.setQuery(query);
    return url;
}

// `target` with the credential items of `from` it lacks.
QUrl withCredentialsOf(QUrl target, const QUrl& from)
{
    const QUrlQuery sent(from);
    QUrlQuery query(target);
    for (QLatin1StringView item : kCredentialItems) {
        // An item the target already carries wins over the one that was sent.
        if (sent.hasQueryItem(item) && !query.hasQueryItem(item))
            query.addQueryItem(item, sent.queryItemValue(item));
    }
    target.setQuery(query);
    return target;
}

bool isIpAddress(const QString& host)
{
    return !QHostAddress(host).isNull();
}

// Names the error without the URL, which may carry a token.
QString describeFailure(QNetworkReply::NetworkError error)
{
    return QStringLiteral("no answer (") +
           QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)) + QLatin1Char(')');
}

Redirect refused(QString why)
{
    Redirect redirect;
    redirect.kind = RedirectKind::Refused;
    redirect.refusal = std::move(why);
    return redirect;
}

} // namespace

QByteArray Response::header(QByteArrayView name) const
{
    for (const auto& [key, value] : headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

ReplyPtr start(QNetworkAccessManager& network, const Request& request, std::chrono::milliseconds transferTimeout)
{
    QNetworkRequest networkRequest(request.url);
    // Left to its default, Qt 6 follows redirects itself, and redirectOf() would not get to judge
    // them.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (transferTimeout.count() > 0)
        networkRequest.setTransferTimeout(int(transferTimeout.count()));
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    return ReplyPtr(network.sendCustomRequest(networkRequest, request.method, request.body));
}

QString credentialDomainOf(const QUrl& root)
{
    const QString host = root.host().toLower();
    if (host.isEmpty() || isIpAddress(host))
        return host;
    const qsizetype firstDot = host.indexOf(QLatin1Char('.'));
    const QString parent = firstDot < 0 ? QString() : host.mid(firstDot + 1);
    // For "example.com" the parent is "com", which has no dot, so the whole host is returned;
    // "localhost" has no parent and is returned too.
    return parent.contains(QLatin1Char('.')) ? parent : host;
}

bool keepsCredentials(const QUrl& from, const QUrl& target, const QString& domain)
{
    if (domain.isEmpty() || !isAllowedUrl(target) || target.scheme() != from.scheme())
        return false;
    const QString host = target.host().toLower();
    if (isIpAddress(domain))
        return host == domain;
    // The leading dot makes the match end at a label: "a.example.com" is inside "example.com",
    // "notexample.com" is not.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

Redirect redirectOf(const Request& request, const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply.rawHeader("Location");
    if (!isRedirectStatus(status) || location.isEmpty())
        return {};
    // A relative Location such as "/b" takes its scheme and host from the request, so it stays on
    // the same origin.
    const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
    if (!isAllowedUrl(target) ||
        (request.url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https")))
        return refused(QStringLiteral("redirect to an insecure URL"));
    const bool isGet = request.method == "GET";
    Redirect redirect;
    redirect.kind = RedirectKind::Follow;
    // The branches below change only the URL. The credential domain is copied along, so the next
    // hop is judged against the same domain as the first.
    redirect.next = request;
    if (sameOrigin(request.url, target)) {
        // Only 307 and 308 promise to keep the method and the body.
        if (!isGet && status != 307 && status != 308)
            return refused(QStringLiteral("redirect that would change the method of a ") +
                           QString::fromLatin1(request.method) + QStringLiteral(" request"));
        redirect.next.url = target;
        return redirect;
    }
    // This has to come before the GET check, since a 307 inside the domain may carry other
    // methods. A 308 to the same host gets no such treatment: it is refused unless the method is
    // GET, and then loses its credentials.
    if (status == 307 && keepsCredentials(request.url, target, request.credentialDomain)) {
        redirect.next.url = withCredentialsOf(target, request.url);
        return redirect;
    }
    if (!isGet)
        return refused(QStringLiteral("redirect of a ") + QString::fromLatin1(request.method) +
                       QStringLiteral(" request to another host"));
    redirect.next.url = withoutCredentials(target);
    return redirect;
}

QCoro::Task<Response> send(QNetworkAccessManager* network, Request request, std::chrono::milliseconds timeout)
{
    // With kMaxRedirects at 5, hops 0 to 4 may follow a redirect, so at most six requests go out;
    // a redirect in answer to the sixth fails. The timeout is set anew for each hop and does not
    // bound the whole chain.
    for (int hop = 0;; ++hop) {
        const ReplyPtr reply = start(*network, request, timeout);
        co_await qCoro(reply.get()).waitForFinished();
        const Redirect redirect = redirectOf(request, *reply);
        if (redirect.kind == RedirectKind::Refused || (redirect.kind == RedirectKind::Follow && hop >= kMaxRedirects)) {
            Response response;
            response.failure =
                redirect.kind == RedirectKind::Refused ? redirect.refusal : QStringLiteral("too many redirects");
            co_return response;
        }
        if (redirect.kind == RedirectKind::Follow) {
            request = redirect.next;
            continue;
        }
        Response response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.headers = reply->rawHeaderPairs();
        response.body = reply->readAll();
        // A transfer that broke after the head is no answer: its status
        // would pass the cut body off as one.
        if (response.status == 0 || transferFailed(*reply)) {
            // The reset comes first because it also clears the failure text; it drops the status,
            // headers and partial body already copied.
            response = Response();
            response.failure = describeFailure(reply->error());
        } else if (bodyCutShort(*reply, response.body) || (response.status / 100 == 2 && chunkedUntilClose(*reply))) {
            // The database's and the sign-in service's answers carry their
            // length or stay on a kept connection; an answer whose end only a
            // close marks may have lost its last chunks.
            response = Response();
            response.failure = QStringLiteral("no answer (the answer was cut off)");
        }
        co_return response;
    }
}

} // namespace firebase::http
