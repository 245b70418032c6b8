#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"
#include "tools/loopback-http/reply_stream.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace ts {

class HttpConnection;

// An HTTP/1.1 server on a loopback address, at a port the system picks, for
// tests of code that talks HTTP and for the local demo platform. It records
// every request and answers from routes set by its owner. Runs on the
// thread's event loop: a test waits (ts::waitFor, ts::runTask) while the
// client and the server talk.
class FakeHttpServer final : public QObject {
    Q_OBJECT

public:
    using Responder = std::function<FakeReply(const RecordedRequest& request)>;

    // Listens at once; throws when no port can be had.
    explicit FakeHttpServer(QObject* parent = nullptr);
    // Listens on `address`:`port` (0: the system picks one); throws when
    // `address` is not a loopback address or cannot be bound.
    explicit FakeHttpServer(quint16 port, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
                            QObject* parent = nullptr);
    ~FakeHttpServer() override;
    Q_DISABLE_COPY_MOVE(FakeHttpServer)

    [[nodiscard]] quint16 port() const { return m_listener.serverPort(); }
    // "http://127.0.0.1:PORT/" ("http://[::1]:PORT/" on IPv6)
    [[nodiscard]] QUrl baseUrl() const;
    // `pathAndQuery` ("/a/b?x=1" or "a/b") on this server.
    [[nodiscard]] QUrl url(const QString& pathAndQuery) const;

    // Answers `method` on exactly `path` (percent-decoded, without the query).
    // `method` "*" matches every method. An exact route wins over a prefix
    // route, a longer prefix over a shorter one, and a later route over an
    // earlier one it ties with, so a test can replace a reply midway.
    void on(QByteArray method, QString path, FakeReply reply);
    void on(QByteArray method, QString path, Responder responder);
    // Answers `method` on every path that starts with `prefix`.
    void onPrefix(QByteArray method, QString prefix, FakeReply reply);
    void onPrefix(QByteArray method, QString prefix, Responder responder);
    // Answers what no route matches; by default 404 with a line naming the request.
    void setFallback(Responder responder);

    // Told of an exception thrown by a responder or a stream callback, which
    // the server catches so that it does not cross the event loop. By default
    // it is written to the Qt log; the test main makes it a test failure.
    static void setHandlerFailureReporter(std::function<void(const std::string& failure)> reporter);

    // Every request so far, in arrival order, unmatched ones included.
    [[nodiscard]] QList<RecordedRequest> requests() const { return m_requests; }
    [[nodiscard]] QList<RecordedRequest> requestsTo(QStringView path) const;
    [[nodiscard]] qsizetype requestCount() const { return m_requests.size(); }
    void clearRequests() { m_requests.clear(); }

    // Connections accepted so far; fewer than requests means keep-alive worked.
    [[nodiscard]] int connectionCount() const { return m_connectionCount; }
    // Every stream opened so far, in order. The pointers live as long as the server.
    [[nodiscard]] QList<ReplyStream*> streams() const;

Q_SIGNALS:
    // After the request is recorded and its reply chosen.
    void requestReceived(const ts::RecordedRequest& request);
    void streamOpened(ts::ReplyStream* stream);

private:
    friend class HttpConnection;

    struct Route {
        QByteArray method;
        QString path;
        bool prefix = false;
        Responder responder;
    };

    void addRoute(QByteArray method, QString path, bool prefix, Responder responder);
    [[nodiscard]] const Route* routeFor(const RecordedRequest& request) const;
    // Records `request` and chooses its reply.
    [[nodiscard]] FakeReply answer(const RecordedRequest& request);
    void openStream(RecordedRequest request, std::function<void(ReplyStream&)> onOpen, HttpConnection& connection);

    QTcpServer m_listener;
    std::vector<Route> m_routes;
    Responder m_fallback;
    QList<RecordedRequest> m_requests;
    std::vector<std::unique_ptr<ReplyStream>> m_streams;
    int m_connectionCount = 0;
};

} // namespace ts
