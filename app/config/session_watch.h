#pragma once

#include <QString>

#include <functional>

namespace firebase {
class FirebaseDatabase;
}

// The single-device session watch: at most one runs in the whole app. It
// follows the signed-in user's login node, "userLogins" / user id, which every
// sign-in sets to the signing-in device's id, and reports when the node names
// another device. Runs on the UI thread.
class SessionWatch final {
public:
    SessionWatch() = delete;

    // Replaces any running watch by one on `userId`'s node in `database`.
    // `onOtherDevice` runs for each value whose text form is neither blank
    // nor `deviceId`, until the watch is stopped; a missing node names no
    // device. Throws firebase::DatabaseException "invalid-path" for a user id
    // that cannot be a key, with no watch left running.
    static void start(const firebase::FirebaseDatabase& database, const QString& userId, QString deviceId,
                      std::function<void()> onOtherDevice);
    // Ends the running watch, if any; values it was about to report are
    // dropped. Safe to call from onOtherDevice.
    static void stop();
    [[nodiscard]] static bool isRunning();
};
