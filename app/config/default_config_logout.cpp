#include "app/config/default_config.h"

#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/config/screen_factories.h"
#include "app/config/session_watch.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "platform/firebase/app/firebase_app.h"
#include "toolkit/async/detach.h"
#include "toolkit/navigation/navigator_key.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// Where the forced logout shows itself: the home screen that started the
// watch while it lives, else whatever the app's navigator shows.
QWidget* screenFor(const QPointer<QWidget>& starter)
{
    return starter ? starter.data() : tk::rootNavigatorKey().currentContext();
}

} // namespace

QCoro::Task<> DefaultConfig::logOut(QWidget* context)
{
    QCoro::Task<> ended = endSession(getDownlaodClear());
    moveTo(context, StyleHelper::getCustomWelcomeScreen(), {.clearRoute = true});
    return ended;
}

QCoro::Task<> DefaultConfig::manageUserLogin(QWidget* context)
{
    const QPointer<QWidget> starter = context;
    const QString deviceId = co_await Utility().getDeviceId();
    const bool dropDownloads = getDownlaodClear();
    // Read after the suspension: a sign-out meanwhile leaves nobody to watch.
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user) {
        co_return;
    }
    const QString databaseUrl = FlavorConfig::instance().firebaseUrl.value_or(QString());
    SessionWatch::start(flavorFirebaseApp().database(databaseUrl), user->userid, deviceId, [starter, dropDownloads] {
        tk::detach(endSession(dropDownloads));
        QWidget* screen = screenFor(starter);
        if (!screen) {
            return;
        }
        UIHelper::showMessage(screen, QStringLiteral("Your account has been logged into another device"));
        moveTo(screen, ScreenFactories::shared().make({ScreenId::Opening}), {.clearRoute = true});
    });
}
