#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

class ScreenFactories;

// The notification history, newest first, one card per notification in a
// list that makes its cards as they come into view. It asks the shared
// NotificationBloc for the history once, after its first frame; the count
// the controller reports afterwards (marking all read) leaves the list as it
// is. A failed load, or an empty history, shows the empty-state panel.
class NotificationHistoryScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit NotificationHistoryScreen(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NotificationHistoryScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // The signed-in user's name, for the cards' "{name}"; empty signed out.
    QString m_userName;
};

// Registers the page and the two notification cards.
void addNotificationScreens(ScreenFactories& factories);
