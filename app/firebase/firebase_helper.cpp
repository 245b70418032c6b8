#include "app/firebase/firebase_helper.h"

#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/utility.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/database/firebase_database.h"
#include "toolkit/json/json.h"

FirebaseHelper::FirebaseHelper()
    : m_staticDatabaseReference(
          flavorFirebaseApp().database(FlavorConfig::instance().firebaseUrl.value_or(QString())).reference())
{}

QCoro::Task<> FirebaseHelper::setUserLoginData(SignInData user) const
{
    // Copied first: the helper may be a temporary gone by the resumption.
    const firebase::DatabaseReference login =
        m_staticDatabaseReference.child(QStringLiteral("userLogins")).child(user.userid);
    const QString deviceId = co_await Utility().getDeviceId();
    co_await login.set(tk::Json(deviceId));
}
