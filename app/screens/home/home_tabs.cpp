#include "app/screens/home/home_tabs.h"

#include "app/config/flavor_config.h"

namespace {

bool isDownloadsTab(const BottomNavTab& tab)
{
    return tab.screen.id == ScreenId::Downloads;
}

} // namespace

HomeTabs chooseHomeTabs(FlavorConfig& config, bool reviewMode)
{
    HomeTabs tabs;
    const QList<BottomNavTab> review = config.bottomNavReview.value_or(QList<BottomNavTab>());
    QList<BottomNavTab> chosen;
    if (!reviewMode || review.isEmpty()) {
        QList<BottomNavTab> normal = config.bottomNav.value_or(QList<BottomNavTab>());
        normal.removeIf(isDownloadsTab);
        config.bottomNav = normal;
        chosen = normal;
        tabs.selectedIndex = reviewMode ? 0 : config.bottomNavSelectedIndex.value_or(0);
    } else {
        chosen = review;
    }
    for (const BottomNavTab& tab : chosen) {
        tabs.bottomNavTitles.append(tab.item);
        tabs.bottomNavWidgets.append(tab.screen);
    }
    return tabs;
}

BottomNavTap bottomNavTap(const HomeTabs& tabs, int index, const FlavorConfig& config)
{
    if (index < 0 || index >= tabs.bottomNavTitles.size() || index >= tabs.bottomNavWidgets.size())
        return OpenNothing{};
    const QString& label = tabs.bottomNavTitles.at(index).label;
    const ScreenRequest& screen = tabs.bottomNavWidgets.at(index);
    const bool standIn = screen.id == ScreenId::DummyScreen;

    const QString whatsapp = config.whatsappInHelp.value_or(QString());
    if (label == config.whatsappInHelpLabel.value_or(QString()) && !whatsapp.isEmpty())
        return OpenWhatsappChat{.numberOrLink = whatsapp};
    if (label == u"Chats" || label == u"Help")
        return PushTabScreen{.screen = standIn ? ScreenRequest{ScreenId::ChatScreen, {}} : screen};
    if (label == u"Downloads" || screen.id == ScreenId::Downloads)
        return PushTabScreen{
            .screen = screen.id == ScreenId::Downloads ? screen : ScreenRequest{ScreenId::Downloads, {0, true}}};
    if (label == u"Shorts")
        return PushTabScreen{.screen = {ScreenId::VideoShorts, {0}}};
    if (label == u"My Attempts")
        return PushTabScreen{.screen = {ScreenId::TestPassAttempts, {}}};
    if (label == u"Call us")
        return CallPhoneNumber{.number = config.phoneNumber.value_or(QString())};
    const QMap<QString, ScreenRequest> aliases = config.bottomNavAlias.value_or(QMap<QString, ScreenRequest>());
    if (standIn && !aliases.isEmpty()) {
        if (const auto alias = aliases.constFind(label); alias != aliases.cend())
            return PushTabScreen{.screen = *alias};
        return OpenNothing{};
    }
    return SelectTab{.index = index};
}
