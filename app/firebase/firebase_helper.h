#pragma once

#include "platform/firebase/database/database_reference.h"

#include <qcoro/qcorotask.h>

struct SignInData;

// The app's one way into the Realtime Database: one operation per use, none
// of the logic of the features that call them. Made where it is needed; the
// database handle is fixed when it is made. Operations pass failures of the
// database to the caller.
class FirebaseHelper final {
public:
    // Opens the institute's own database, at FlavorConfig::firebaseUrl, on
    // the flavor's Firebase app. Throws firebase::FirebaseException when the
    // app or the database cannot be had.
    FirebaseHelper();

    // Records this device as the one `user` last signed in on: sets
    // "userLogins"/user id to the device id, which is empty on this platform,
    // so the single-device watch of every device ignores it. Completes when
    // written.
    [[nodiscard]] QCoro::Task<> setUserLoginData(SignInData user) const;

private:
    firebase::DatabaseReference m_staticDatabaseReference;
};
