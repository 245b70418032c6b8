#include "app/main/quorvel.h"

#include "app/api/main_network_client.h"
#include "app/blocs/authentication/authentication_bloc.h"
#include "app/config/app_version.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/universal_link_service.h"
#include "app/main/feature_controllers.h"
#include "app/main/route_observer.h"
#include "app/main/text_scale.h"
#include "app/screens/splash/splash.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/media/media_query.h"
#include "toolkit/media/theme.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QEvent>

namespace {

// Dialogs and cards are plain white; the rest keeps the toolkit's look.
[[nodiscard]] tk::Theme appTheme(const FlavorConfig& config)
{
    tk::Theme theme;
    if (config.fontFamily)
        theme.fontFamily = familyName(*config.fontFamily);
    theme.dialogBackgroundColor = Qt::white;
    theme.dialogSurfaceTint = Qt::white;
    theme.cardColor = Qt::white;
    theme.cardSurfaceTint = Qt::white;
    return theme;
}

// Links open screens on the root navigator, which is up once the root's first
// frame is drawn: a link given before then waits for it.
void initializeUniversalLinks(QWidget* root)
{
    tk::addPostFrameCallback(root, [] { UniversalLinkService::instance().init(tk::rootNavigatorKey()); });
}

} // namespace

Quorvel::Quorvel(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("QuorvelRoot"));
    setWindowTitle(FlavorConfig::instance().appTitle.value_or(QString()));
    // Every request reports the version; reading it early keeps the first
    // request from waiting for the package information.
    setAppVersion();
    DefaultConfig::requestAndRegisterNotification();
    // A 401 answer ends the login: the authentication controller of the
    // screen being shown winds it up. With no screen shown nobody is told.
    MainNetworkClient::onSessionExpired = [] {
        dLog(QStringLiteral("Session expired: the server refused the login"));
        QWidget* context = tk::rootNavigatorKey().currentContext();
        if (!context)
            return;
        // Called inside the request, whose caller must still get its answer.
        tk::guarded([context] { tk::read<AuthenticationBloc>(context).add(SessionExpired{}); });
    };
    initializeUniversalLinks(this);
}

QWidget* Quorvel::build()
{
    tk::MediaQuery::setTextScaleRule(textScaleFor);
    tk::setTheme(appTheme(FlavorConfig::instance()));

    // The app-wide feature controllers are registered in this scope, above
    // the navigator, so every page finds them.
    auto* controllers = new tk::ProviderScope;
    controllers->setObjectName(QStringLiteral("FeatureControllers"));
    provideFeatureControllers(*controllers);

    // Made without another key, the navigator takes the root navigator key:
    // code outside any screen reaches the current page through it.
    auto* navigator = new tk::Navigator(controllers);
    navigator->addObserver(&routeObserver());
    (void)navigator->push(tk::pageRoute(new Splash));
    controllers->setChild(navigator);
    return controllers;
}

bool Quorvel::event(QEvent* event)
{
    // Placed on the engine's surface, the root names the window it shows in.
    if (event->type() == QEvent::Show)
        window()->setWindowTitle(windowTitle());
    return tk::Screen::event(event);
}
