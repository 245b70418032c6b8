#include "app/screens/dashboard/dashboard.h"

#include "app/blocs/dashboard/dashboard_bloc.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/dashboard/dashboard_sliders.h"
#include "app/screens/dashboard/main_tiles_on_dashboard_widget.h"
#include "app/screens/dashboard/user_name_widget.h"
#include "app/storage/local_repo.h"
#include "app/ui/widget_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#ifdef LINDMAR_NOTIFICATION_TESTING_PAGE
#include "app/helpers/page_route.h"
#include "app/screens/notifications/notification_testing_screen.h"
#include "app/ui/primary_button.h"
#include "config/build_settings.h"
#endif

namespace {

constexpr tk::Color kDashboardBackground{0xFFF5F5F5};
constexpr int kDashboardInset = 10;
constexpr int kSocialLinksGap = 10;
// Of the window's height.
constexpr double kReviewBannerHeight = 0.23;

QWidget* dashboardSection(ScreenId id, QVariantList arguments = {})
{
    return ScreenFactories::shared().make({.id = id, .arguments = std::move(arguments)});
}

// The flavor's fixed banner, shown instead of the slider in review mode.
QWidget* reviewBanner(int windowHeight)
{
    auto* banner = new QLabel;
    banner->setObjectName(QStringLiteral("reviewBanner"));
    const int height = int(windowHeight * kReviewBannerHeight);
    banner->setPixmap(
        QPixmap(AssetHelper::sliderBanner().resourcePath()).scaledToHeight(height, Qt::SmoothTransformation));
    banner->setAlignment(Qt::AlignCenter);
    banner->setFixedHeight(height);
    return banner;
}

#ifdef LINDMAR_NOTIFICATION_TESTING_PAGE
// The developer account's way to the push-topic page.
QWidget* testNotificationButton(const std::optional<SignInData>& user, QWidget* dashboard)
{
    if (!user || user->email != QString::fromUtf8(settings::kDeveloperEmail))
        return nullptr;
    return new PrimaryButton({.onPressed =
                                  [dashboard = QPointer<QWidget>(dashboard)] {
                                      if (dashboard)
                                          moveTo(dashboard, new NotificationTestingScreen);
                                  },
                              .title = QStringLiteral("Test Notification")});
}
#endif

} // namespace

Dashboard::Dashboard(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("Dashboard"));
}

Dashboard::~Dashboard() = default;

QWidget* Dashboard::build()
{
    m_bloc = &tk::read<DashboardBloc>(this);
    if (!m_listener) {
        listen();
        sendSetUpEvents();
    }
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content());
    fillBackground(scroll->viewport(), tk::toQColor(kDashboardBackground));
    fillBackground(scroll->widget(), tk::toQColor(kDashboardBackground));
    return new CustomScaffold({.body = scroll, .showAppBar = false, .backgroundColor = kDashboardBackground});
}

void Dashboard::sendSetUpEvents()
{
    if (!FlavorConfig::instance().hideSlider.value_or(false))
        m_bloc->add(LoadSliderData{.start = QStringLiteral("0")});
    m_bloc->add(LoadCourseCategories{});
    m_bloc->add(LoadQuizUniqueExamNames{});
    m_bloc->add(LoadFolderCourseCategories{});
    m_bloc->add(SubscribeMyCoursesNotifications{});
    m_bloc->add(LoadConfiguration{.context = this});
}

void Dashboard::listen()
{
    m_listener = std::make_unique<tk::BlocListener<DashboardState>>(*m_bloc, [this](const DashboardState& state) {
        const LocalRepo repo;
        if (const auto* social = std::get_if<SocialMediaDataUpdated>(&state)) {
            if (social->showOnDashboard && !DefaultConfig::inReviewMode())
                m_bloc->add(LoadSocialMediaOnDashboard{});
        } else if (const auto* categories = std::get_if<CourseCategoriesLoaded>(&state)) {
            (void)repo.setCourseCategories(categories->categories);
        } else if (const auto* folderCategories = std::get_if<FolderCourseCategoriesLoaded>(&state)) {
            (void)repo.setFolderCourseCategories(folderCategories->categories);
        } else if (const auto* exams = std::get_if<QuizUnqiueNamesLoaded>(&state)) {
            (void)repo.setQuizUniqueExam(exams->exams);
        }
    });
}

QWidget* Dashboard::content()
{
    const FlavorConfig& config = FlavorConfig::instance();
    const bool review = DefaultConfig::inReviewMode();
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (user)
        UIHelper::setWelcomeChatMsg(*user);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kDashboardInset, kDashboardInset, kDashboardInset, kDashboardInset);
    column->setSpacing(0);
    column->addWidget(new UserNameWidget(user ? user->name : QString()));
    if (!review && !config.hideSlider.value_or(false) && !config.hideDashboardSliderFromTop.value_or(false))
        column->addWidget(new DashboardSliders(*m_bloc));
    if (review && config.showDashboardBanner.value_or(false))
        column->addWidget(reviewBanner(window()->height()));
    if (!review)
        column->addWidget(new MainTilesOnDashboardWidget(*m_bloc));
    if (!config.hideTiles.value_or(false))
        column->addWidget(dashboardSection(ScreenId::DashboardTilesBuilder));
    if (!config.hideAllContentBelowTile.value_or(false)) {
        column->addWidget(dashboardSection(ScreenId::RecentCourses));
        if (!review)
            column->addWidget(dashboardSection(ScreenId::Testimonials));
        column->addSpacing(kSocialLinksGap);
        // Its dashboard form.
        column->addWidget(dashboardSection(ScreenId::SocialMediaWidget, {true}));
        column->addSpacing(kSocialLinksGap);
    }
#ifdef LINDMAR_NOTIFICATION_TESTING_PAGE
    if (QWidget* button = testNotificationButton(user, this))
        column->addWidget(button);
#endif
    column->addStretch();
    return page;
}
