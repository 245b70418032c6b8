/*
 * Stands in for the desktop's screen saver service so that tests can see which inhibitions the
 * wake locks take and release. The constructor opens a private D-Bus server, connects a client to
 * it and gives that client to os::WakeLock; the destructor takes it back. Calls made by the locks
 * arrive in handleMessage, which updates the public records and sends the reply.
 */
#pragma once

#include "platform/os/wake_lock.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QUuid>

#include <set>

namespace ts {

// The desktop's screen saver service as a fake on a peer-to-peer D-Bus
// connection, which the wake locks made while it lives talk to. It records
// each call ("Inhibit <application>", "UnInhibit <cookie>") and which
// cookies are still held; `failing` makes it answer every call with an
// error.
class RecordingScreenSaver final : public QDBusVirtualObject {
public:
    // The wait for registration can time out without an error, so a test should check isReady()
    // before relying on the fake.
    RecordingScreenSaver() : m_name(QUuid::createUuid().toString())
    {
        // The object has to be registered on the server's end of the connection, which exists only
        // once the client has connected.
        QObject::connect(&m_server, &QDBusServer::newConnection, this, [this](const QDBusConnection& connection) {
            QDBusConnection peer(connection);
            m_registered = peer.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this);
        });
        const QDBusConnection client = QDBusConnection::connectToPeer(m_server.address(), m_name);
        os::WakeLock::setConnectionForTesting(client);
        (void)waitFor([this] { return m_registered; });
    }

    ~RecordingScreenSaver() override
    {
        // The wake locks are taken off the connection first, so that they do not keep using one
        // that is being closed.
        os::WakeLock::setConnectionForTesting(std::nullopt);
        QDBusConnection::disconnectFromPeer(m_name);
    }
    Q_DISABLE_COPY_MOVE(RecordingScreenSaver)

    [[nodiscard]] bool isReady() const { return m_registered; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false makes Qt answer the caller with an error.
        if (message.interface() != u"org.freedesktop.ScreenSaver")
            return false;
        QDBusMessage reply;
        // This comes before the member is looked at, so a refused call is neither recorded nor
        // given a cookie, and a refused UnInhibit leaves its cookie held.
        if (failing) {
            reply = message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("inhibition refused"));
        } else if (message.member() == u"Inhibit") {
            calls.append(QStringLiteral("Inhibit ") + message.arguments().value(0).toString());
            // Counting up before use makes the first cookie 1, so 0 is not handed out, and a
            // released cookie is not given again.
            held.insert(++m_lastCookie);
            // The value stays a uint, which D-Bus sends as the unsigned 32-bit type of a cookie.
            reply = message.createReply(QVariant::fromValue(m_lastCookie));
        } else if (message.member() == u"UnInhibit") {
            const uint cookie = message.arguments().value(0).toUInt();
            calls.append(QStringLiteral("UnInhibit ") + QString::number(cookie));
            // Erasing a cookie that is not held changes nothing, but the call is still recorded.
            held.erase(cookie);
            reply = message.createReply();
        } else {
            return false;
        }
        connection.send(reply);
        return true;
    }

    QStringList calls;
    std::set<uint> held;
    bool failing = false;

private:
    QDBusServer m_server;
    // A fresh UUID keeps this connection apart from others in the process, as Qt looks connections
    // up by name.
    QString m_name;
    bool m_registered = false;
    uint m_lastCookie = 0;
};

} // namespace ts
