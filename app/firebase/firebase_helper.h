#pragma once

#include "platform/firebase/database/database_reference.h"

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QWidget;
struct SignInData;

namespace firebase {
class DatabaseException;
class ValueListener;
} // namespace firebase

// The app's one way into the Realtime Database: one operation per use, none
// of the logic of the features that call them. Made where it is needed; the
// database handles are fixed when it is made. Operations pass failures of the
// database to the caller.
//
// Every path is built from validated keys: an id that holds "/", ".", "#",
// "$", "[", "]" or a control character, or is empty, is refused with
// firebase::DatabaseException "invalid-path" before anything is sent, so no
// outside text can move a read or a write to another location.
class FirebaseHelper final {
public:
    // Opens, on the flavor's Firebase app, the institute's own database (at
    // FlavorConfig::firebaseUrl). Throws firebase::FirebaseException when the
    // app or the database cannot be had.
    FirebaseHelper();

    [[nodiscard]] const firebase::DatabaseReference& staticDatabaseReference() const
    {
        return m_staticDatabaseReference;
    }
    // The current institute's database, looked up at each use: a page opened
    // right after a switch to a linked course reaches the linked database
    // once its address has arrived.
    [[nodiscard]] firebase::DatabaseReference dynamicDatabaseReference() const;

    // `parent`'s child named `key`, which must be one valid key (see above).
    [[nodiscard]] static firebase::DatabaseReference childOf(const firebase::DatabaseReference& parent,
                                                             const QString& key);

    // Records this device as the one `user` last signed in on: sets
    // "userLogins"/user id, on the own database, to this installation's
    // device id (Utility::getDeviceId). Completes when written.
    [[nodiscard]] QCoro::Task<> setUserLoginData(SignInData user) const;

    // The forced update: reads "data/ios/version_macos" and then
    // "data/ios/enforce_compulsory_update_at_macos" once each from the own
    // database and, when isUpdateForced says so, makes the update screen the
    // only route on the navigator of `context` (nothing when `context` is
    // gone by then). A failed read fails the task and opens nothing.
    // Widget code: in the widget half of the app.
    [[nodiscard]] QCoro::Task<> checkLatestVersion(QWidget* context) const;

    // Whether the guest login is offered to this version: true when
    // "data/ios/guest_version" holds this app's version (compared part by
    // part, as text or number); false when absent or not a version.
    [[nodiscard]] QCoro::Task<bool> getGuestLoginVersion() const;

    // The value events of "data/ios/guest_login": its whole value now and
    // after every change, until the listener goes. The caller shows the guest
    // login while the value's text is "1".
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    showGuestLoginButton(std::function<void(const firebase::DataSnapshot&)> onValue,
                         std::function<void(const firebase::DatabaseException&)> onError = {}) const;

    // This desktop has no push token: completes at once.
    [[nodiscard]] static QCoro::Task<> getFirebaseToken();

    // Whether this app, at `appVersion`, must update: the `latest` version
    // (text or number; null or blank for none) is newer part by part (1.10 is
    // newer than 1.9.2), and `enforceAt` (milliseconds since the epoch, text
    // or number) is absent, blank, not a whole number, zero or less, or not
    // later than `nowMs`. A `latest` or `appVersion` that is not a version
    // forces nothing.
    [[nodiscard]] static bool isUpdateForced(const QString& appVersion, const tk::Json& latest,
                                             const tk::Json& enforceAt, qint64 nowMs);
    // This app's version from its package information.
    [[nodiscard]] static QCoro::Task<QString> appVersion();

private:
    firebase::DatabaseReference m_staticDatabaseReference;
};
