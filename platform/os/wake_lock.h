#pragma once

#include <QObject>

#include <memory>
#include <optional>

class QDBusConnection;

namespace os {

// Keeps the desktop from blanking the screen or starting its screen saver
// while held: the freedesktop ScreenSaver service's Inhibit on the session
// bus, and UnInhibit with the cookie it gave on release. Calls never wait on
// the bus; a release that comes before Inhibit's answer is sent when the
// cookie arrives, so a lock let go at once never stays behind. A failure
// (no session bus, no such service, an error reply) is logged as "Failed to
// enable wakelock: " or "Failed to disable wakelock: " with its text and
// changes nothing else. Releasing a lock that is not held does nothing, so
// every exit of a page may release it. UI thread only.
class WakeLock final : public QObject {
    Q_OBJECT

public:
    explicit WakeLock(QObject* parent = nullptr);
    // Releases the lock.
    ~WakeLock() override;
    Q_DISABLE_COPY_MOVE(WakeLock)

    void acquire();
    void release();

    // Held from acquire() until release(), whatever the bus answered.
    [[nodiscard]] bool isHeld() const;

    // For tests: the bus the locks made from now on talk to (a peer
    // connection to a fake service); none goes back to the session bus.
    static void setConnectionForTesting(std::optional<QDBusConnection> connection);

    // What one acquire() left on the bus: the cookie once it has come,
    // whether the release was asked for before it came.
    struct Inhibition;

private:
    std::shared_ptr<Inhibition> m_inhibition;
};

} // namespace os
