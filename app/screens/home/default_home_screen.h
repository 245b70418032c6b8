#pragma once

#include "app/screens/home/home_tabs.h"
#include "toolkit/widgets/screen.h"

#include <QList>

#include <functional>

#include <memory>

class BottomNavigationBar;
class DownloadProgressListener;
class NotificationButton;
class OrlenbyBottomNavBar;
class QStackedWidget;
namespace UIHelper {
class SearchButton;
}

// The signed-in home: the home app bar (drawer button, the flavor's logo in
// the middle, cart and search), the side drawer, every tab screen of the
// flavor's table stacked with only the selected one showing, and the bottom
// bar, whose taps follow the tap rules of bottomNavTap.
//
// Setting it up starts what runs while the user stays signed in: the main
// push topic, the forced-update check, the guest and tester checks, the
// download-progress listener, the Firebase sign-in, the crash reports' user
// and the single-device session watch. None is waited for; each step's
// failure is logged where it happens and the home screen shows all the same.
// A logout reaching the authentication controller's UserLoggedOut while the
// home screen is on the navigator leaves only the welcome screen.
class DefaultHomeScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit DefaultHomeScreen(QWidget* parent = nullptr);
    ~DefaultHomeScreen() override;
    Q_DISABLE_COPY_MOVE(DefaultHomeScreen)

    [[nodiscard]] int selectedIndex() const { return m_tabs.selectedIndex; }
    [[nodiscard]] const HomeTabs& tabs() const { return m_tabs; }
    // Acts on a tap on bottom item `index`.
    void onItemTapped(int index);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void startServices();
    void listen();
    [[nodiscard]] QWidget* appBar();
    [[nodiscard]] QWidget* bottomBar();
    [[nodiscard]] bool isOnNavigator() const;

    HomeTabs m_tabs;
    std::unique_ptr<DownloadProgressListener> m_downloadProgress;
    QList<std::shared_ptr<QObject>> m_listeners;
    QStackedWidget* m_stack = nullptr;
    BottomNavigationBar* m_bottomBar = nullptr;
    // The one client flavor's own bar, in place of m_bottomBar.
    OrlenbyBottomNavBar* m_clientBar = nullptr;
    UIHelper::SearchButton* m_searchButton = nullptr;
    NotificationButton* m_notificationButton = nullptr;
    std::function<void()> m_openDrawer;
};
