#include "app/config/nav_drawer_list.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/home/nav_drawer_model.h"
#include "app/storage/local_repo.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr tk::Color kNavDrawerBlack{0xFF000000};
constexpr MaterialIcon kDrawerGiftCardIcon{0xE8F6};

// The name of a kind's drawer picture: assets/images/drawer_ and the name, a PNG.
QString drawerIconName(NavDrawerItemType type)
{
    using T = NavDrawerItemType;
    switch (type) {
    case T::none:
        return QStringLiteral("home");
    case T::myCourses:
        return QStringLiteral("my_zone");
    case T::settings:
        return QStringLiteral("setting");
    default:
        return wireName(type).toLower();
    }
}

ScreenRequest drawerTitled(ScreenId id, const QString& title)
{
    return {id, {title}};
}

// The screen a remote row of `model`'s kind opens; none for the kinds that
// act or do nothing.
std::optional<ScreenRequest> drawerRemoteTarget(const NavDrawerModel& model)
{
    using T = NavDrawerItemType;
    const QString& title = model.title;
    switch (model.type) {
    case T::appTutorial:
        return drawerTitled(ScreenId::FeaturedClasses, title);
    case T::downloads:
        return ScreenRequest{ScreenId::Downloads, {}};
    case T::jobAlerts:
        return ScreenRequest{
            ScreenId::JobAlertsCombinedScreen,
            {QStringList{QStringLiteral("Vacancy"), QStringLiteral("Result"), QStringLiteral("Admit Card")}, title}};
    case T::createTest:
        return ScreenRequest{ScreenId::TestMakerHomeScreen, {}};
    case T::liveTest:
        return drawerTitled(ScreenId::LiveTestSeries, title);
    case T::externalBook:
        return drawerTitled(ScreenId::ExternalBooks, title);
    case T::studentProgressReport:
        return drawerTitled(ScreenId::StudentReport, title);
    case T::myPurchases:
        return drawerTitled(ScreenId::MyPurchases, title);
    case T::myCourses:
        return ScreenRequest{ScreenId::MyZone, {true, title}};
    case T::myDoubts:
        // The user's own doubts over all courses.
        return ScreenRequest{ScreenId::Discussion, {title, true, QStringLiteral("-1"), true}};
    case T::timetable:
        return drawerTitled(ScreenId::VideoTimetable, title);
    case T::testimonial:
        return ScreenRequest{ScreenId::WriteTestimonial, {}};
    case T::help:
        return ScreenRequest{ScreenId::HelpAndFeedback, {}};
    case T::settings:
        return ScreenRequest{ScreenId::Setting, {}};
    case T::termsConditions:
    case T::privacyPolicy:
    case T::refundPolicy:
        return ScreenRequest{ScreenId::MyWebView, {model.url.trimmed(), true}};
    case T::appCategory:
        return ScreenRequest{ScreenId::AppCategoriesScreen, {}};
    case T::referAndEarn:
        return ScreenRequest{ScreenId::ReferAndEarnScreen, {}};
    case T::feed:
        return drawerTitled(ScreenId::Feed, title);
    case T::syllabus:
        return drawerTitled(ScreenId::Syllabus, title);
    case T::helpChat:
        return ScreenRequest{ScreenId::ChatScreen, {true}};
    default:
        return std::nullopt;
    }
}

bool drawerHasKind(const QList<NavDrawerItem>& items, NavDrawerItemType type)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [type](const NavDrawerItem& item) { return item.itemType == type; });
}

bool drawerReferAndEarnEnabled()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    return configuration && configuration->enableReferEarn;
}

void logDrawerConfigurationFailure(const std::exception& error)
{
    dLog(QStringLiteral("Error loading configuration for nav drawer: ") + QString::fromUtf8(error.what()));
}

NavDrawerItem drawerNecessaryItem(const QString& title, NavDrawerItemType type)
{
    return NavDrawerList::buildNavDrawerItem({.position = 0, .title = title, .type = type, .url = QString()});
}

} // namespace

namespace NavDrawerList {

NavDrawerItem buildNavDrawerItem(const NavDrawerModel& model)
{
    return {.leading = AssetImage{QStringLiteral("assets/images/drawer_%1.png").arg(drawerIconName(model.type))},
            .title = model.title,
            .goTo = drawerRemoteTarget(model),
            .itemType = model.type};
}

std::optional<PictureOrIcon> leadingOf(const NavDrawerItem& item)
{
    if (item.leading)
        if (std::optional<PictureOrIcon> picture = resolvePicture(*item.leading))
            return picture;
    if (item.icon)
        return *item.icon;
    return std::nullopt;
}

QList<NavDrawerItem> removeUnuseTile(QList<NavDrawerItem> items)
{
    items.removeIf([](const NavDrawerItem& item) {
        return item.itemType == NavDrawerItemType::eligibilityCalculator ||
               item.itemType == NavDrawerItemType::socialHelp;
    });
    return items;
}

QList<NavDrawerItem> addNecessaryItems(QList<NavDrawerItem> items)
{
    const bool hasHome = drawerHasKind(items, NavDrawerItemType::home);
    const bool hasReferAndEarn = drawerHasKind(items, NavDrawerItemType::referAndEarn);
    const bool hasLogout = drawerHasKind(items, NavDrawerItemType::logout);
    bool referAndEarn = false;
    try {
        referAndEarn = drawerReferAndEarnEnabled();
    } catch (const std::exception& error) {
        logDrawerConfigurationFailure(error);
        return items;
    }
    if (!hasHome)
        items.insert(0, drawerNecessaryItem(QStringLiteral("Home"), NavDrawerItemType::home));
    if (referAndEarn && !hasReferAndEarn)
        items.insert(std::max<qsizetype>(0, items.size() - 3),
                     drawerNecessaryItem(QStringLiteral("Refer and Earn"), NavDrawerItemType::referAndEarn));
    if (!hasLogout)
        items.push_back(drawerNecessaryItem(QStringLiteral("Logout"), NavDrawerItemType::logout));
    return items;
}

QList<NavDrawerItem> fromAppSetting()
{
    const QList<NavDrawerModel> models = LocalRepo().getAppSettingsNavDrawerData();
    if (models.isEmpty())
        return {};
    QList<NavDrawerItem> items;
    items.reserve(models.size());
    for (const NavDrawerModel& model : models)
        items.push_back(buildNavDrawerItem(model));
    return addNecessaryItems(removeUnuseTile(std::move(items)));
}

NavDrawerItem referAndEarnItem()
{
    return {.icon = kDrawerGiftCardIcon,
            .title = QStringLiteral("Refer and Earn"),
            .goTo = ScreenRequest{ScreenId::ReferAndEarnScreen, {}},
            .color = kNavDrawerBlack,
            .itemTextColor = kNavDrawerBlack,
            .itemType = NavDrawerItemType::none};
}

QList<NavDrawerItem> handleNavDrawerItems()
{
    const FlavorConfig& config = FlavorConfig::instance();
    const bool reviewMode = DefaultConfig::inReviewMode();
    const bool appSettings = config.enableAppSettings.value_or(false);
    QList<NavDrawerItem> items = config.navDrawerItems.value_or(QList<NavDrawerItem>());
    try {
        const bool listed = std::any_of(items.cbegin(), items.cend(), [](const NavDrawerItem& item) {
            return item.goTo && item.goTo->id == ScreenId::ReferAndEarnScreen;
        });
        if (drawerReferAndEarnEnabled() && !listed)
            items.insert(items.size() >= 3 ? items.size() - 3 : items.size(), referAndEarnItem());
    } catch (const std::exception& error) {
        logDrawerConfigurationFailure(error);
    }
    if (!reviewMode && appSettings) {
        QList<NavDrawerItem> remote = fromAppSetting();
        if (!remote.isEmpty())
            return remote;
    }
    return items;
}

bool handleNavTilesVisibility(const NavDrawerItem& item)
{
    const FlavorConfig& config = FlavorConfig::instance();
    // This build's single-choice category set-up hides the category row.
    if (item.itemType == NavDrawerItemType::appCategory)
        return false;
    if (config.guestMode.value_or(false))
        return item.showInGuestMode;
    if (config.testMode.value_or(false))
        return item.showInTestMode;
    return true;
}

} // namespace NavDrawerList
