#include "tools/loopback-http/fake_http_server.h"

#include "tools/loopback-http/http_connection.h"

#include <QDebug>
#include <QTcpSocket>

#include <limits>
#include <stdexcept>

namespace ts {
namespace {

FakeReply notFound(const RecordedRequest& request)
{
    return FakeReply::text("no route for " + request.method + ' ' + request.path.toUtf8(), 404);
}

FakeHttpServer::Responder always(FakeReply reply)
{
    return [reply = std::move(reply)](const RecordedRequest&) { return reply; };
}

std::function<void(const std::string&)>& handlerFailureReporter()
{
    static std::function<void(const std::string&)> reporter = [](const std::string& failure) {
        qCritical("%s", failure.c_str());
    };
    return reporter;
}

// Runs a route's code on the server's behalf. An exception would otherwise
// cross the event loop; here it is reported instead.
void runHandlerCode(const char* what, const std::function<void()>& code)
{
    try {
        code();
    } catch (const std::exception& e) {
        handlerFailureReporter()(std::string(what) + " threw: " + e.what());
    } catch (...) {
        handlerFailureReporter()(std::string(what) + " threw a non-standard exception");
    }
}

} // namespace

FakeHttpServer::FakeHttpServer(QObject* parent) : FakeHttpServer(0, QHostAddress(QHostAddress::LocalHost), parent)
{}

FakeHttpServer::FakeHttpServer(quint16 port, const QHostAddress& address, QObject* parent)
    : QObject(parent), m_fallback(notFound)
{
    if (!address.isLoopback())
        throw std::runtime_error("fake HTTP server listens on loopback only, not " + address.toString().toStdString());
    if (!m_listener.listen(address, port))
        throw std::runtime_error("fake HTTP server cannot listen: " + m_listener.errorString().toStdString());
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_listener.nextPendingConnection())
            new HttpConnection(socket, ++m_connectionCount, *this);
    });
}

FakeHttpServer::~FakeHttpServer() = default;

QUrl FakeHttpServer::baseUrl() const
{
    return url(QStringLiteral("/"));
}

QUrl FakeHttpServer::url(const QString& pathAndQuery) const
{
    const QHostAddress address = m_listener.serverAddress();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    const QString origin = QStringLiteral("http://") + host + QLatin1Char(':') + QString::number(port());
    const QString separator = pathAndQuery.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return QUrl(origin + separator + pathAndQuery);
}

void FakeHttpServer::on(QByteArray method, QString path, FakeReply reply)
{
    addRoute(std::move(method), std::move(path), false, always(std::move(reply)));
}

void FakeHttpServer::on(QByteArray method, QString path, Responder responder)
{
    addRoute(std::move(method), std::move(path), false, std::move(responder));
}

void FakeHttpServer::onPrefix(QByteArray method, QString prefix, FakeReply reply)
{
    addRoute(std::move(method), std::move(prefix), true, always(std::move(reply)));
}

void FakeHttpServer::onPrefix(QByteArray method, QString prefix, Responder responder)
{
    addRoute(std::move(method), std::move(prefix), true, std::move(responder));
}

void FakeHttpServer::setFallback(Responder responder)
{
    m_fallback = std::move(responder);
}

QList<RecordedRequest> FakeHttpServer::requestsTo(QStringView path) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest& request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void FakeHttpServer::setHandlerFailureReporter(std::function<void(const std::string& failure)> reporter)
{
    handlerFailureReporter() = std::move(reporter);
}

QList<ReplyStream*> FakeHttpServer::streams() const
{
    QList<ReplyStream*> streams;
    for (const auto& stream : m_streams)
        streams.append(stream.get());
    return streams;
}

void FakeHttpServer::addRoute(QByteArray method, QString path, bool prefix, Responder responder)
{
    m_routes.push_back({std::move(method), std::move(path), prefix, std::move(responder)});
}

const FakeHttpServer::Route* FakeHttpServer::routeFor(const RecordedRequest& request) const
{
    // Exact beats prefix, longer prefix beats shorter; scanning from the back
    // and taking only strictly better routes lets the latest of equals win.
    const auto rank = [](const Route& route) {
        return route.prefix ? route.path.size() : std::numeric_limits<qsizetype>::max();
    };
    const Route* best = nullptr;
    for (auto route = m_routes.rbegin(); route != m_routes.rend(); ++route) {
        const bool methodMatches = route->method == "*" || route->method == request.method;
        const bool pathMatches = route->prefix ? request.path.startsWith(route->path) : request.path == route->path;
        if (methodMatches && pathMatches && (!best || rank(*route) > rank(*best)))
            best = &*route;
    }
    return best;
}

FakeReply FakeHttpServer::answer(const RecordedRequest& request)
{
    m_requests.append(request);
    const Route* route = routeFor(request);
    const Responder& responder = route ? route->responder : m_fallback;
    FakeReply reply = FakeReply::text("the responder threw", 500);
    runHandlerCode("a fake server responder", [&] { reply = responder(request); });
    Q_EMIT requestReceived(request);
    return reply;
}

void FakeHttpServer::openStream(RecordedRequest request, std::function<void(ReplyStream&)> onOpen,
                                HttpConnection& connection)
{
    ReplyStream& stream = *m_streams.emplace_back(std::make_unique<ReplyStream>(std::move(request), connection));
    if (onOpen)
        runHandlerCode("a fake server stream callback", [&] { onOpen(stream); });
    Q_EMIT streamOpened(&stream);
}

} // namespace ts
