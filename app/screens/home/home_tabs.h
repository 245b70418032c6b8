#pragma once

#include "app/config/records/bottom_nav_item.h"
#include "app/config/screen_request.h"

#include <QList>
#include <QString>

#include <variant>

class FlavorConfig;

// The home screen's tabs: the chosen table split into the bar's items and
// the tabs' screens, index for index, and the tab selected at start.
struct HomeTabs {
    QList<BottomNavItem> bottomNavTitles;
    QList<ScreenRequest> bottomNavWidgets;
    int selectedIndex = 0;
};

// Outside review mode, or with no review table: the flavor's bottomNav
// without its Downloads tabs (which leave the flavor's table too), selected
// at bottomNavSelectedIndex. Otherwise bottomNavReview as it is, selected at
// 0.
[[nodiscard]] HomeTabs chooseHomeTabs(FlavorConfig& config, bool reviewMode);

// What a tap on a bottom item does.
struct OpenWhatsappChat {
    QString numberOrLink;
    bool operator==(const OpenWhatsappChat&) const = default;
};
struct PushTabScreen {
    ScreenRequest screen;
    bool operator==(const PushTabScreen&) const = default;
};
struct CallPhoneNumber {
    QString number;
    bool operator==(const CallPhoneNumber&) const = default;
};
// A stand-in tab with no alias for its label.
struct OpenNothing {
    bool operator==(const OpenNothing&) const = default;
};
struct SelectTab {
    int index = 0;
    bool operator==(const SelectTab&) const = default;
};
using BottomNavTap = std::variant<OpenWhatsappChat, PushTabScreen, CallPhoneNumber, OpenNothing, SelectTab>;

// The tap rules, tried in order, labels compared exactly: the WhatsApp label
// (while a WhatsApp contact is known) opens the chat; "Chats" and "Help" push
// their screen (a new help chat for a stand-in); "Downloads" or a Downloads
// screen pushes the downloads; "Shorts" the short videos; "My Attempts" the
// test-pass attempts; "Call us" calls the phone number; a stand-in tab opens
// the alias of its label while the alias table has entries; any other tab
// is selected. Only selecting changes the tab. An index outside the tabs
// opens nothing.
[[nodiscard]] BottomNavTap bottomNavTap(const HomeTabs& tabs, int index, const FlavorConfig& config);
