#include "app/screens/splash/splash.h"

#include "app/api/network_helper.h"
#include "app/blocs/authentication/authentication_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/config/app_version.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/core/errors/app_error_codes.h"
#include "app/core/errors/error_logger.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/community/social_link_model.h"
#include "app/screens/custom_scaffold.h"
#include "platform/os/package_info.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace {

constexpr int kLogoSize = 300;

// The multi-institute flavor configures its institute here; this flavor has
// nothing to set up.
QCoro::Task<> halvorineAppConfiguration()
{
    co_return;
}

QCoro::Task<> setPackageName()
{
    if (!UIHelper::isStringNOE(FlavorConfig::instance().packageName.value_or(QString())))
        co_return;
    const os::PackageInfo package = co_await os::PackageInfo::fromPlatform();
    FlavorConfig::instance().packageName = package.packageName;
}

// Downloads and caches the social links; a failure is only reported.
QCoro::Task<> prefetchSocialLinks()
{
    std::exception_ptr failure;
    try {
        (void)co_await NetworkHelper().getSocialLinkJson();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        ErrorLogger::log(AppErrorCode::startup_socialLinksPreloadFailed, tk::Json::object(), failure);
}

QString userText(AppErrorCode code)
{
    return AppErrors::of(code).getUserMessage().value_or(QString());
}

std::chrono::milliseconds splashDuration()
{
    return std::chrono::milliseconds(qint64(std::trunc(FlavorConfig::instance().splashDuration.value_or(0))));
}

QWidget* logo()
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("splashLogo"));
    label->setFixedSize(kLogoSize, kLogoSize);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(AssetHelper::splashLogo().resourcePath())
                         .scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

} // namespace

Splash::Splash(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("Splash"));
    restoreBaseUrl();
    setAppVersion();
    tk::detach(halvorineAppConfiguration());
    tk::detach(setPackageName());
    tk::detach(DefaultConfig::checkForTestUser());
    tk::detach(DefaultConfig::checkForGuestUser());
}

Splash::~Splash() = default;

QWidget* Splash::build()
{
    // Looking the controller up makes it, and with it the stored-user check.
    auto& authentication = tk::read<AuthenticationBloc>(this);
    m_loginListener = std::make_unique<tk::BlocListener<AuthenticationState>>(
        authentication, [this](const AuthenticationState& state) {
            const auto* login = std::get_if<UserLoggedIn>(&state);
            if (!login)
                return;
            if (login->isLoggedIn) {
                tk::detach(navigateFromSplash([] { return ScreenFactories::shared().make({.id = ScreenId::Home}); }));
            } else {
                dLog(QStringLiteral("[Splash] No stored user: opening the welcome screen"));
                tk::detach(navigateFromSplash([] { return StyleHelper::getCustomWelcomeScreen(); }));
            }
        });

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(logo(), 0, Qt::AlignCenter);
    return new CustomScaffold({.body = body, .showAppBar = false, .safeArea = false});
}

QCoro::Task<> Splash::navigateFromSplash(Target target)
{
    const QPointer<Splash> self(this);
    bool degraded = false;

    bool configured = true;
    try {
        co_await DefaultConfig::handleRemoteAppConfiguration();
    } catch (...) {
        configured = false;
    }
    if (!configured) {
        if (self)
            UIHelper::showMessage(self, userText(AppErrorCode::startup_configNoCache));
        co_return;
    }

    std::exception_ptr hardFailure;
    try {
        // Read into a variable first: GCC 12 miscompiles a negated co_await.
        const bool settingsReady = co_await NetworkHelper().getAppSettings();
        if (!settingsReady) {
            ErrorLogger::log(AppErrorCode::startup_appSettingsNoCache);
            if (self)
                UIHelper::showMessage(self, userText(AppErrorCode::startup_appSettingsNoCache));
            co_return;
        }

        std::exception_ptr setupFailure;
        try {
            co_await halvorineAppConfiguration();
        } catch (...) {
            setupFailure = std::current_exception();
        }
        if (setupFailure) {
            ErrorLogger::log(AppErrorCode::startup_customSetupFailed, tk::Json::object(), setupFailure);
            degraded = true;
        }

        tk::detach(DefaultConfig::handleMyCourses());
        tk::detach(prefetchSocialLinks());

        co_await tk::delay(splashDuration());
        if (!self)
            co_return;
        if (degraded)
            UIHelper::showMessage(self, userText(AppErrorCode::startup_configDegraded));
        moveTo(self, target(), {.clearRoute = true});
    } catch (...) {
        hardFailure = std::current_exception();
    }
    if (hardFailure) {
        dLog(QStringLiteral("[Splash] Hard startup failure: ") +
             QString::fromStdString(tk::describeError(hardFailure)));
        if (self)
            UIHelper::showMessage(self, userText(AppErrorCode::startup_reviewVersionFailed));
    }
}
