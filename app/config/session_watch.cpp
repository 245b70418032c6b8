#include "app/config/session_watch.h"

#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

namespace {

struct Watch {
    QPointer<firebase::ValueListener> listener;
    // Raised by every start and stop, so that a value already queued for a
    // watch that was replaced or stopped is dropped.
    quint64 generation = 0;
};

Watch& current()
{
    static Watch watch;
    return watch;
}

bool namesAnotherDevice(const firebase::DataSnapshot& login, const QString& deviceId)
{
    if (!login.exists()) {
        return false;
    }
    const QString device = tk::dartText(login.value());
    return !device.trimmed().isEmpty() && device != deviceId;
}

} // namespace

void SessionWatch::start(const firebase::FirebaseDatabase& database, const QString& userId, QString deviceId,
                         std::function<void()> onOtherDevice)
{
    stop();
    const firebase::DatabaseReference login = database.reference(QStringLiteral("userLogins")).child(userId);
    const quint64 generation = current().generation;
    std::unique_ptr<firebase::ValueListener> listener =
        login.listen([generation, deviceId = std::move(deviceId),
                      onOtherDevice = std::move(onOtherDevice)](const firebase::DataSnapshot& value) {
            if (generation == current().generation && namesAnotherDevice(value, deviceId)) {
                onOtherDevice();
            }
        });
    // Owned by the application from here, so that a watch still running at
    // exit goes with it rather than after it.
    listener->setParent(QCoreApplication::instance());
    current().listener = listener.release();
}

void SessionWatch::stop()
{
    Watch& watch = current();
    ++watch.generation;
    if (watch.listener) {
        // Later: stop may run inside the listener's own callback.
        watch.listener->deleteLater();
        watch.listener = nullptr;
    }
}

bool SessionWatch::isRunning()
{
    return !current().listener.isNull();
}
