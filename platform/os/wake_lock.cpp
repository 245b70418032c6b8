/*
 * Turns acquire() and release() into asynchronous D-Bus calls whose answers may come after the
 * lock has moved on. Each acquire() that takes the lock makes one Inhibition, shared by the lock
 * and the callback of the pending call; whichever comes second, the release or the cookie, sends
 * UnInhibit. The callbacks keep no pointer to the WakeLock, so it may be destroyed while a call is
 * outstanding.
 */
#include "platform/os/wake_lock.h"

#include "config/build_settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <functional>
#include <utility>

namespace os {

// A cookie is stored only while `released` is false, and release() takes it out again, so each
// cookie is given back at most once.
struct WakeLock::Inhibition {
    std::optional<uint> cookie;
    bool released = false;
};

namespace {

Q_LOGGING_CATEGORY(wakeLockLog, "lindmar.os.wakelock")

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kInhibitReason = QStringLiteral("A meeting is open");

std::optional<QDBusConnection>& connectionForTesting()
{
    static std::optional<QDBusConnection> connection;
    return connection;
}

QDBusConnection wakeLockBus()
{
    // Looked up for every call and not kept by the lock, so a connection set between acquire() and
    // release() also decides where UnInhibit goes.
    return connectionForTesting().value_or(QDBusConnection::sessionBus());
}

// Sends `method` and hands its answer to `answered`, which gets the error
// text, empty on success, and the reply. The watcher deletes itself, so an
// answer that comes after the lock has gone is still handled.
void callScreenSaver(const QString& method, const QVariantList& arguments,
                     std::function<void(const QString& error, const QDBusMessage& reply)> answered)
{
    QDBusConnection bus = wakeLockBus();
    if (!bus.isConnected()) {
        // Here the callback runs before callScreenSaver() returns, so callers must have their
        // state in place before the call.
        answered(QStringLiteral("no session bus"), {});
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                         const QDBusMessage reply = finished->reply();
                         answered(finished->isError() ? finished->error().message() : QString(), reply);
                         // The watcher is still emitting its signal at this point, so deletion has
                         // to wait for the event loop.
                         finished->deleteLater();
                     });
}

void uninhibit(uint cookie)
{
    callScreenSaver(QStringLiteral("UnInhibit"), {cookie}, [](const QString& error, const QDBusMessage&) {
        if (!error.isEmpty())
            qCWarning(wakeLockLog).noquote() << "Failed to disable wakelock: " + error;
    });
}

} // namespace

WakeLock::WakeLock(QObject* parent) : QObject(parent)
{}

WakeLock::~WakeLock()
{
    release();
}

void WakeLock::acquire()
{
    if (isHeld())
        return;
    auto inhibition = std::make_shared<Inhibition>();
    // Set before the call, so a second acquire() sends nothing while the first answer is pending.
    m_inhibition = inhibition;
    const QVariantList arguments{QString::fromUtf8(settings::kAppName), kInhibitReason};
    callScreenSaver(QStringLiteral("Inhibit"), arguments,
                    [inhibition](const QString& error, const QDBusMessage& reply) {
                        // An error reply can carry arguments too, so the error is tested before
                        // the values. After a failure no cookie is stored: the lock still counts
                        // as held, and release() then sends nothing.
                        const QVariantList values = reply.arguments();
                        if (!error.isEmpty())
                            qCWarning(wakeLockLog).noquote() << "Failed to enable wakelock: " + error;
                        else if (values.isEmpty() || values.first().metaType() != QMetaType::fromType<uint>())
                            qCWarning(wakeLockLog) << "Failed to enable wakelock: the answer holds no cookie";
                        else if (inhibition->released)
                            uninhibit(values.first().toUInt());
                        else
                            inhibition->cookie = values.first().toUInt();
                    });
}

void WakeLock::release()
{
    // Emptying the member first makes a repeated release() a no-op and lets a new acquire() start
    // its own Inhibition while the old answer is still on its way.
    const std::shared_ptr<Inhibition> inhibition = std::exchange(m_inhibition, nullptr);
    if (!inhibition)
        return;
    inhibition->released = true;
    if (inhibition->cookie)
        uninhibit(*std::exchange(inhibition->cookie, std::nullopt));
}

bool WakeLock::isHeld() const
{
    return m_inhibition != nullptr;
}

void WakeLock::setConnectionForTesting(std::optional<QDBusConnection> connection)
{
    connectionForTesting() = std::move(connection);
}

} // namespace os
