/*
 * Decides whether the running build must be updated and, if so, replaces what the user sees with
 * an UpdateScreen. The app's version and two database values are fetched one after another, and
 * the decision is taken once all three are in. The widget may disappear during any of these waits,
 * so it is held weakly and tested again before use.
 */
#include "app/firebase/firebase_helper.h"

#include "app/helpers/page_route.h"
#include "app/screens/update_screen/update_screen.h"
#include "platform/firebase/database/data_snapshot.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<> FirebaseHelper::checkLatestVersion(QWidget* context) const
{
    // A raw pointer would dangle if the widget were destroyed while the coroutine is suspended;
    // QPointer becomes null instead. It has to be taken before the first co_await, while the
    // caller's pointer still holds.
    const QPointer<QWidget> screen = context;
    // Copied first: the helper may be a temporary gone by the resumption.
    const firebase::DatabaseReference root = m_staticDatabaseReference;
    const QString version = co_await appVersion();
    const firebase::DataSnapshot latest = co_await root.child(QStringLiteral("data/ios/version_macos")).get();
    // This read starts after the previous one has finished, so the two values are not one snapshot
    // of the database and can come from different moments.
    const firebase::DataSnapshot enforceAt =
        co_await root.child(QStringLiteral("data/ios/enforce_compulsory_update_at_macos")).get();
    // The clock is read here, after the waits, so the enforcement time is compared with the
    // present and not with the moment the check began. No co_await stands between the test of
    // screen and moveTo, so nothing suspends the coroutine in between; keep it that way when
    // adding steps.
    if (!isUpdateForced(version, latest.value(), enforceAt.value(), tk::now().toMSecsSinceEpoch()) || !screen)
        co_return;
    moveTo(screen, new UpdateScreen, {.clearRoute = true});
}
