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
// reach another host; https never falls back to http; TLS errors are left to
// fail the request (nothing here ever ignores them).
namespace firebase::http {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct Request {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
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
    // For Follow: the request to send next. A redirect to another host keeps
    // only GET requests and drops the credential query items.
    Request next;
    // For Refused: why.
    QString refusal;
};

// What the finished or head-received `reply` to `request` asks for.
[[nodiscard]] Redirect redirectOf(const Request& request, const QNetworkReply& reply);

// Sends `request` and follows the redirects redirectOf allows. Never throws
// for transport problems: they come back in Response::failure.
[[nodiscard]] QCoro::Task<Response> send(QNetworkAccessManager* network, Request request,
                                         std::chrono::milliseconds timeout = kTransferTimeout);

} // namespace firebase::http
