#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <utility>

class QNetworkAccessManager;

// The HTTP rules every Firebase request follows: redirects are followed by
// hand, since the credentials travel in the query (auth=, key=) and must never
// reach another host, bar the service's own hosts a 307 names; https never
// falls back to http; TLS errors are left to fail the request (nothing here
// ever ignores them).
namespace firebase::http {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct Request {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
    // The domain whose hosts keep the request's credentials across a 307
    // (credentialDomainOf the service's root); empty: none beyond the origin.
    QString credentialDomain;
};

struct Response {
    // 0 when no HTTP answer came; `failure` then says why.
    int status = 0;
    QList<QNetworkReply::RawHeaderPair> headers;
    QByteArray body;
    // A transport error or a refused redirect, in words that never include
    // the URL (it may carry a token).
    QString failure;

    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        if (reply)
            reply->deleteLater();
    }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// A one-shot request that hangs longer than this fails.
inline constexpr std::chrono::milliseconds kTransferTimeout{30'000};
inline constexpr int kMaxRedirects = 5;

// Starts `request` with redirects left to the caller. A zero timeout means
// none, for streams that stay open.
[[nodiscard]] ReplyPtr start(QNetworkAccessManager& network, const Request& request,
                             std::chrono::milliseconds transferTimeout);

enum class RedirectKind { None, Follow, Refused };

struct Redirect {
    RedirectKind kind = RedirectKind::None;
    // For Follow: the request to send next. A redirect to another host
    // (other than a 307 inside the credential domain) keeps only GET
    // requests and drops the credential query items.
    Request next;
    // For Refused: why.
    QString refusal;
};

// The domain a service at `root` shares with its other hosts: the host
// without its first label ("db-1.firebaseio.com" gives "firebaseio.com"),
// or the host itself when that would leave a name of a single label, or for
// an IP address.
[[nodiscard]] QString credentialDomainOf(const QUrl& root);

// Whether a 307 to `target` may carry the credentials of a request to
// `from`: `target` is on a host inside `domain` and keeps the scheme, https
// (plain http only between loopback addresses, see isAllowedUrl).
[[nodiscard]] bool keepsCredentials(const QUrl& from, const QUrl& target, const QString& domain);

// What the finished or head-received `reply` to `request` asks for. A 307 to
// a host inside `request.credentialDomain` keeps the method, the body and
// the credentials (the database moves streams to other hosts of its domain);
// any other redirect to another host drops the credentials.
[[nodiscard]] Redirect redirectOf(const Request& request, const QNetworkReply& reply);

// Sends `request` and follows the redirects redirectOf allows. Never throws
// for transport problems: they come back in Response::failure, and so does a
// transfer that broke after the head, a body cut short of its framing and a
// 2xx answer in chunks that ended with the connection (chunkedUntilClose)
// (status 0: a cut body is never an answer).
[[nodiscard]] QCoro::Task<Response> send(QNetworkAccessManager* network, Request request,
                                         std::chrono::milliseconds timeout = kTransferTimeout);

} // namespace firebase::http
