#include "app/screens/home/default_home_screen.h"

#include "app/blocs/authentication/authentication_bloc.h"
#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/blocs/download_progress/download_progress_cubit.h"
#include "app/blocs/notification/notification_bloc.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/download_progress_listener.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/bottom_navigation_bar.h"
#include "app/ui/notification_button.h"
#include "app/ui/orlenby_bottom_nav_bar.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/media_query.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

constexpr tk::Color kHomeWhite{0xFFFFFFFF};
constexpr tk::Color kHomeBlack{0xFF000000};
constexpr int kHomeLogoHeight = 50;
constexpr int kHomeActionGap = 10;
constexpr int kDrawerIconSize = 25;
constexpr int kDrawerIconInset = 6;
constexpr int kBottomIconSize = 20;
constexpr int kBottomIconSizeTablet = 38;
// The position of the client flavor with a bar of its own.
constexpr int kOrlenbyFlavorPosition = 418;

void logHomeStepFailure(const char* step, const std::exception_ptr& error)
{
    qWarning().noquote() << QStringLiteral("Home set-up step \"") + QString::fromLatin1(step) +
                                QStringLiteral("\" failed: ") + QString::fromStdString(tk::describeError(error));
}

// One set-up step that runs on its own; its failure, thrown at once or
// later, is logged here and stops nothing else.
QCoro::Task<> loggedHomeStep(const char* step, std::function<QCoro::Task<>()> start)
{
    try {
        co_await start();
    } catch (...) {
        logHomeStepFailure(step, std::current_exception());
    }
}

void startHomeStep(const char* step, std::function<QCoro::Task<>()> start)
{
    tk::detach(loggedHomeStep(step, std::move(start)));
}

void runHomeStep(const char* step, const std::function<void()>& run)
{
    try {
        run();
    } catch (...) {
        logHomeStepFailure(step, std::current_exception());
    }
}

// The helper lives as long as its check.
QCoro::Task<> checkLatestVersionOn(QPointer<QWidget> context)
{
    const FirebaseHelper helper;
    co_await helper.checkLatestVersion(context);
}

QWidget* homeGap()
{
    auto* gap = new QWidget;
    gap->setFixedWidth(kHomeActionGap);
    return gap;
}

} // namespace

DefaultHomeScreen::DefaultHomeScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("DefaultHomeScreen"));
    startServices();
    m_tabs = chooseHomeTabs(FlavorConfig::instance(), DefaultConfig::inReviewMode());
    // After the first frame the bell's badge is filled.
    QTimer::singleShot(0, this, [this] {
        runHomeStep("notification count", [this] { tk::read<NotificationBloc>(this).add(LoadNotificationCount{}); });
        // The downloader reports through an in-process signal, so listening
        // is also its callback's registration; one listener per home screen.
        runHomeStep("download progress", [this] {
            m_downloadProgress =
                std::make_unique<DownloadProgressListener>(tk::read<DownloadProgressCubit>(this), this);
        });
    });
}

DefaultHomeScreen::~DefaultHomeScreen() = default;

void DefaultHomeScreen::startServices()
{
    startHomeStep("main topic", [] { return NotificationHelper::subscribeToMainTopic(); });
    startHomeStep("update check", [this] { return checkLatestVersionOn(this); });
    startHomeStep("guest check", [] { return DefaultConfig::checkForGuestUser(); });
    startHomeStep("tester check", [] { return DefaultConfig::checkForTestUser(); });
    startHomeStep("Firebase sign-in", [] { return DefaultConfig::firebaseLogin(); });
    runHomeStep("crash reports' user", [] { DefaultConfig::setCrashlyticsUser(); });
    startHomeStep("session watch", [this] { return DefaultConfig::manageUserLogin(this); });
}

QWidget* DefaultHomeScreen::build()
{
    listen();
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("homeTabs"));
    for (const ScreenRequest& screen : m_tabs.bottomNavWidgets)
        m_stack->addWidget(ScreenFactories::shared().make(screen));
    m_stack->setCurrentIndex(m_tabs.selectedIndex);

    auto* scaffold = new CustomScaffold(
        {.body = m_stack, .showDrawer = true, .appBar = appBar(), .bottomNavigationBar = bottomBar()});
    const QPointer<CustomScaffold> frame = scaffold;
    m_openDrawer = [frame] {
        if (frame)
            frame->openDrawer();
    };
    return scaffold;
}

void DefaultHomeScreen::listen()
{
    m_listeners.clear();
    m_listeners.append(std::make_shared<tk::BlocListener<AuthenticationState>>(
        tk::read<AuthenticationBloc>(this), [this](const AuthenticationState& state) {
            if (std::holds_alternative<UserLoggedOut>(state) && isOnNavigator())
                moveTo(this, StyleHelper::getCustomWelcomeScreen(), {.clearRoute = true});
        }));
    m_listeners.append(std::make_shared<tk::BlocListener<DashboardState>>(
        tk::read<DashboardBloc>(this), [this](const DashboardState& state) {
            if (!std::holds_alternative<UserConfiguration>(state))
                return;
            if (m_searchButton)
                m_searchButton->rebuild();
            if (m_notificationButton)
                m_notificationButton->rebuild();
        }));
}

bool DefaultHomeScreen::isOnNavigator() const
{
    const tk::Route* route = tk::Route::of(this);
    if (!route)
        return false;
    const std::vector<tk::Route*>& routes = tk::Navigator::of(this).routes();
    return std::find(routes.cbegin(), routes.cend(), route) != routes.cend();
}

QWidget* DefaultHomeScreen::appBar()
{
    const FlavorConfig& config = FlavorConfig::instance();
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("homeAppBar"));
    fillBackground(bar, tk::toQColor(config.homeAppBarColor.value_or(kHomeWhite)));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* drawerButton = new QToolButton;
    drawerButton->setObjectName(QStringLiteral("homeDrawerButton"));
    drawerButton->setToolTip(QStringLiteral("Open navigation menu"));
    drawerButton->setAutoRaise(true);
    drawerButton->setIcon(AssetHelper::drawerIcon());
    drawerButton->setIconSize({kDrawerIconSize, kDrawerIconSize});
    drawerButton->setFixedSize(kDrawerIconSize + 2 * kDrawerIconInset, kDrawerIconSize + 2 * kDrawerIconInset);
    connect(drawerButton, &QToolButton::clicked, this, [this] {
        if (m_openDrawer)
            tk::guarded(m_openDrawer);
    });

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("homeLogo"));
    logo->setPixmap(
        QPixmap(AssetHelper::toolbarLogo().resourcePath()).scaledToHeight(kHomeLogoHeight, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);

    auto* actions = new QWidget;
    auto* actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(0);
    actionRow->addWidget(UIHelper::buildCartButton());
    actionRow->addWidget(homeGap());
    m_searchButton = UIHelper::buildSearchButton();
    actionRow->addWidget(m_searchButton);
    actionRow->addWidget(homeGap());
    m_notificationButton = new NotificationButton;
    actionRow->addWidget(m_notificationButton);
    actionRow->addWidget(homeGap());

    // The logo stays in the middle of the bar: the leading side is as wide
    // as the actions.
    auto* leading = new QWidget;
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(0, 0, 0, 0);
    leadingRow->addWidget(drawerButton);
    leadingRow->addStretch();

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kDrawerIconInset, 0, 0, 0);
    row->addWidget(leading, 1);
    row->addWidget(logo);
    row->addWidget(actions, 1, Qt::AlignRight);
    return bar;
}

QWidget* DefaultHomeScreen::bottomBar()
{
    const FlavorConfig& config = FlavorConfig::instance();
    if (config.flavor && position(*config.flavor) == kOrlenbyFlavorPosition) {
        m_clientBar = new OrlenbyBottomNavBar({.selectedIndex = m_tabs.selectedIndex,
                                               .onTap = [this](int index) { onItemTapped(index); },
                                               .items = m_tabs.bottomNavTitles});
        return m_clientBar;
    }
    const tk::Color background = DefaultConfig::inReviewMode()
                                     ? config.bottomNavReviewBackgroundColor.value_or(kHomeWhite)
                                     : config.bottomNavBackgroundColor.value_or(kHomeWhite);
    const bool tablet = tk::MediaQuery::of(this).screenType() == tk::ScreenType::Tablet;
    m_bottomBar = new BottomNavigationBar({.items = m_tabs.bottomNavTitles,
                                           .selectedIndex = m_tabs.selectedIndex,
                                           .selectedColor = config.bottomNavItemColor.value_or(kHomeBlack),
                                           .unselectedColor = config.bottomNavUnselectedItemColor.value_or(kHomeBlack),
                                           .backgroundColor = background,
                                           .iconSize = tablet ? kBottomIconSizeTablet : kBottomIconSize,
                                           .onTap = [this](int index) { onItemTapped(index); }});
    return m_bottomBar;
}

void DefaultHomeScreen::onItemTapped(int index)
{
    const BottomNavTap tap = bottomNavTap(m_tabs, index, FlavorConfig::instance());
    if (const auto* whatsapp = std::get_if<OpenWhatsappChat>(&tap)) {
        UIHelper::openWhatsapp(whatsapp->numberOrLink);
    } else if (const auto* push = std::get_if<PushTabScreen>(&tap)) {
        moveTo(this, ScreenFactories::shared().make(push->screen));
    } else if (const auto* call = std::get_if<CallPhoneNumber>(&tap)) {
        UIHelper::openCall(this, call->number);
    } else if (const auto* select = std::get_if<SelectTab>(&tap)) {
        m_tabs.selectedIndex = select->index;
        if (m_stack)
            m_stack->setCurrentIndex(select->index);
        if (m_bottomBar)
            m_bottomBar->setSelectedIndex(select->index);
        if (m_clientBar)
            m_clientBar->setSelectedIndex(select->index);
    }
}
