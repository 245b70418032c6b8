/*
 * Builds database references for the app and implements sign-in records, guest login checks and
 * the forced update decision. The own database is opened once in the constructor, while the
 * current institute's is resolved from the configuration at each call. Ids from outside pass
 * through childOf before they become part of a path, and version checks turn stored values into
 * text first.
 */
#include "app/firebase/firebase_helper.h"

#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/utility.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/database/firebase_database.h"
#include "platform/firebase/database/value_listener.h"
#include "platform/os/package_info.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

namespace {

const QString kUserLogins = QStringLiteral("userLogins");
const QString kGuestVersionPath = QStringLiteral("data/ios/guest_version");
const QString kGuestLoginPath = QStringLiteral("data/ios/guest_login");

firebase::DatabaseReference rootOf(const std::optional<QString>& url)
{
    return flavorFirebaseApp().database(url.value_or(QString())).reference();
}

std::optional<QString> currentDatabaseUrl()
{
    const FlavorConfig& config = FlavorConfig::instance();
    // A blank temporary address counts as none, so the lookup falls back to the own database.
    if (config.temporaryFirebaseUrl && !UIHelper::isStringNOE(*config.temporaryFirebaseUrl))
        return config.temporaryFirebaseUrl;
    return config.firebaseUrl;
}

// A stored switch as text: absent is the empty text, a number its decimal
// form.
QString switchText(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

} // namespace

FirebaseHelper::FirebaseHelper() : m_staticDatabaseReference(rootOf(FlavorConfig::instance().firebaseUrl))
{}

firebase::DatabaseReference FirebaseHelper::dynamicDatabaseReference() const
{
    // FlavorConfig::temporaryFirebaseUrl while a linked course of another
    // institute is open and its address is known, else the own one.
    return rootOf(currentDatabaseUrl());
}

firebase::DatabaseReference FirebaseHelper::childOf(const firebase::DatabaseReference& parent, const QString& key)
{
    // Checked before child() is called, so an id such as "a/b" is refused instead of being taken
    // as a two-level path.
    if (const QString problem = firebase::DatabasePath::keyProblem(key); !problem.isEmpty())
        throw firebase::DatabaseException(QStringLiteral("invalid-path"), QStringLiteral("refused id: ") + problem);
    return parent.child(key);
}

QCoro::Task<> FirebaseHelper::setUserLoginData(SignInData user) const
{
    // Built first: the helper may be a temporary gone by the resumption, and
    // a refused id must fail before anything else happens.
    const firebase::DatabaseReference login = childOf(m_staticDatabaseReference.child(kUserLogins), user.userid);
    const QString deviceId = co_await Utility().getDeviceId();
    co_await login.set(tk::Json(deviceId));
}

QCoro::Task<bool> FirebaseHelper::getGuestLoginVersion() const
{
    // Taken before the first co_await, because the coroutine does not keep the helper alive and
    // must not touch its members after resuming.
    const firebase::DatabaseReference guestVersion = m_staticDatabaseReference.child(kGuestVersionPath);
    const QString version = co_await appVersion();
    const firebase::DataSnapshot stored = co_await guestVersion.get();
    if (!stored.exists())
        co_return false;
    // The comparison yields an empty optional when a side is not a version; that never equals 0,
    // so the answer is then false.
    co_return Utility::compareVersions(switchText(stored.value()), version) == 0;
}

std::unique_ptr<firebase::ValueListener>
FirebaseHelper::showGuestLoginButton(std::function<void(const firebase::DataSnapshot&)> onValue,
                                     std::function<void(const firebase::DatabaseException&)> onError) const
{
    // Both callbacks are handed to the listener, and the caller owns it: destroying the returned
    // pointer ends the events.
    return m_staticDatabaseReference.child(kGuestLoginPath).listen(std::move(onValue), std::move(onError));
}

QCoro::Task<> FirebaseHelper::getFirebaseToken()
{
    co_return;
}

bool FirebaseHelper::isUpdateForced(const QString& appVersion, const tk::Json& latest, const tk::Json& enforceAt,
                                    qint64 nowMs)
{
    const QString latestText = switchText(latest);
    if (UIHelper::isStringNOE(latestText))
        return false;
    // Positive means latest is newer than the running version; an equal, older or unreadable
    // version stops here, whatever the enforcement time says.
    const std::optional<int> order = Utility::compareVersions(latestText, appVersion);
    if (!order || *order <= 0)
        return false;
    const QString enforceText = switchText(enforceAt).trimmed();
    bool ok = false;
    const qint64 enforceMs = enforceText.toLongLong(&ok, 10);
    // Only a readable, positive time still ahead delays the update: with enforceAt "2000", nowMs
    // 1999 gives false and 2000 gives true. Text that does not parse leaves ok false, so the
    // update is forced at once.
    const bool notYet = ok && enforceMs > 0 && nowMs < enforceMs;
    return !notYet;
}

QCoro::Task<QString> FirebaseHelper::appVersion()
{
    const os::PackageInfo package = co_await os::PackageInfo::fromPlatform();
    co_return package.version;
}
