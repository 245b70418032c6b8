#include "app/config/default_config.h"

#include "app/helpers/asset_helper.h"

namespace {

constexpr tk::Color kDrawerBlack{0xFF000000};
constexpr MaterialIcon kSelectClassIcon{0xE86E};

NavDrawerItem sharedDrawerItem(const AssetImage& picture, const QString& title, std::optional<ScreenRequest> goTo,
                               NavDrawerItemType type, bool showInTestMode)
{
    return {.leading = picture,
            .title = title,
            .goTo = std::move(goTo),
            .showInTestMode = showInTestMode,
            .itemType = type};
}

// Rate, Share and Logout only act; their pictures and titles are black.
NavDrawerItem sharedActionItem(const AssetImage& picture, const QString& title, NavDrawerItemType type,
                               bool showInTestMode)
{
    NavDrawerItem item = sharedDrawerItem(picture, title, std::nullopt, type, showInTestMode);
    item.color = kDrawerBlack;
    item.itemTextColor = kDrawerBlack;
    return item;
}

} // namespace

QList<NavDrawerItem> DefaultConfig::navItems(QList<NavDrawerItem> flavorItems)
{
    const QString myZone = QStringLiteral("My Zone");
    const QString invoices = QStringLiteral("Invoices");
    QList<NavDrawerItem> items = {
        sharedDrawerItem(AssetHelper::drawerHome(), QStringLiteral("Home"), ScreenRequest{ScreenId::Home, {}},
                         NavDrawerItemType::home, true),
        // Opened as a page of its own, it shows its page header.
        sharedDrawerItem(AssetHelper::drawerMyZone(), myZone, ScreenRequest{ScreenId::MyZone, {true, myZone}},
                         NavDrawerItemType::none, false),
        sharedDrawerItem(AssetHelper::drawerPurchases(), invoices, ScreenRequest{ScreenId::MyPurchases, {invoices}},
                         NavDrawerItemType::none, false),
        {.icon = kSelectClassIcon,
         .title = QStringLiteral("Select Class"),
         .goTo = ScreenRequest{ScreenId::AppCategoriesScreen, {}},
         .itemType = NavDrawerItemType::appCategory},
        sharedDrawerItem(AssetHelper::drawerSetting(), QStringLiteral("Settings"), ScreenRequest{ScreenId::Setting, {}},
                         NavDrawerItemType::none, true),
    };
    items.append(std::move(flavorItems));
    items.append(sharedActionItem(AssetHelper::drawerRate(), QStringLiteral("Rate"), NavDrawerItemType::rate, false));
    items.append(
        sharedActionItem(AssetHelper::drawerShare(), QStringLiteral("Share"), NavDrawerItemType::share, false));
    items.append(
        sharedActionItem(AssetHelper::drawerLogout(), QStringLiteral("Logout"), NavDrawerItemType::logout, true));
    return items;
}

const CourseTabOrdering& DefaultConfig::courseTabOrdering()
{
    static const CourseTabOrdering ordering{.visibility1 = true,
                                            .visibility2 = true,
                                            .visibility12 = true,
                                            .overviewPosition = 0,
                                            .livePosition = 2,
                                            .contentPosition = 3,
                                            .coursesPosition = 4,
                                            .testsPosition = 5,
                                            .demoPosition = 1,
                                            .feedPosition = 6,
                                            .telegramPosition = 7,
                                            .allDoubtsPosition = 8,
                                            .myDoubtsPosition = 9,
                                            .groupsPosition = 10,
                                            .vodPosition = 11,
                                            .extraEntries = {}};
    return ordering;
}
