#include "platform/os/app_links.h"

#include "platform/os/app_link.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <stdexcept>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace os {
namespace {

using namespace std::chrono_literals;

// One link and its line feed.
constexpr qsizetype kMaxMessageBytes = kMaxAppLinkBytes + 1;
// How long a later start may take to send its link before it is dropped.
constexpr auto kConnectionTimeout = 5s;
// How long a later start waits for the running instance at each step.
constexpr int kHandOverTimeoutMs = 1000;

QString currentUser()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// True when an instance listens on `serverName`, as opposed to a socket file
// that outlived its instance.
bool isAnswering(const QString& serverName)
{
    QLocalSocket probe;
    probe.connectToServer(serverName);
    return probe.waitForConnected(kHandOverTimeoutMs);
}

bool send(QLocalSocket& socket, const QByteArray& message)
{
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kHandOverTimeoutMs))
            return false;
    }
    return true;
}

} // namespace

QString defaultLinkServerName()
{
    // The user's id in the name keeps users apart where the folder is shared
    // (the temporary folder, without a runtime folder).
    const QString name = appLinkScheme() + QStringLiteral(".links-") + currentUser();
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtimeFolder.isEmpty() ? name : runtimeFolder + u'/' + name;
}

AppLinks::AppLinks(QStringList arguments, QString serverName, QObject* parent)
    : QObject(parent),
      m_arguments(std::move(arguments)),
      m_serverName(std::move(serverName)),
      m_server(new QLocalServer(this))
{
    // Owner only: another user could otherwise hand this one links.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &AppLinks::acceptConnections);
}

AppLinks::~AppLinks() = default;

std::optional<QUrl> AppLinks::initialLink() const
{
    return appLinkFromArguments(m_arguments);
}

void AppLinks::listen()
{
    if (m_server->isListening())
        return;
    // Asked first: the owner-only socket is made aside and renamed into
    // place, which would take the name from a live instance unasked.
    if (isAnswering(m_serverName))
        throw std::runtime_error("another instance takes app links on " + m_serverName.toStdString());
    // What is left is a socket of an instance that has ended.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        throw std::runtime_error("cannot take app links on " + m_serverName.toStdString() + ": " +
                                 m_server->errorString().toStdString());
    }
}

void AppLinks::acceptConnections()
{
    while (QLocalSocket* connection = m_server->nextPendingConnection()) {
        // Reading stops once a whole message could be held, so an endless
        // sender fills no more than that.
        connection->setReadBufferSize(kMaxMessageBytes);
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] { readLink(*connection); });
        QTimer::singleShot(kConnectionTimeout, connection, [connection] {
            connection->abort();
            connection->deleteLater();
        });
        if (connection->bytesAvailable() > 0)
            readLink(*connection);
    }
}

void AppLinks::readLink(QLocalSocket& connection)
{
    if (!connection.canReadLine()) {
        // Still on its way, unless it has filled what a message may take.
        if (connection.bytesAvailable() >= kMaxMessageBytes) {
            connection.abort();
            connection.deleteLater();
        }
        return;
    }
    // The read buffer bounds the line; parseAppLink checks its length again.
    QByteArray message = connection.readLine();
    // One link per connection.
    connection.abort();
    connection.deleteLater();
    message.chop(1);
    if (const std::optional<QUrl> link = parseAppLink(message))
        Q_EMIT linkReceived(*link);
}

bool handOverStartLink(const QStringList& arguments, const QString& serverName)
{
    const std::optional<QUrl> link = appLinkFromArguments(arguments);
    if (!link)
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kHandOverTimeoutMs))
        return false;
    const bool sent = send(socket, link->toEncoded() + '\n');
    socket.disconnectFromServer();
    return sent;
}

} // namespace os
