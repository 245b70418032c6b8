#pragma once

#include "app/config/records/nav_drawer_item.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

// The side drawer: the user's photo and name (an empty space for a guest,
// with "Continue to Login" below it), the rows of NavDrawerList with their
// visibility rule, and the institute's social links. The rows are worked out
// afresh each time the drawer shows, so a changed app-settings document or
// mode shows on the next opening.
class NavDrawer final : public QWidget {
    Q_OBJECT

public:
    explicit NavDrawer(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NavDrawer)

    // The rows shown now, in order.
    [[nodiscard]] const QList<NavDrawerItem>& shownItems() const { return m_shown; }
    // Acts on a tap on `item`.
    void onItemTapped(const NavDrawerItem& item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    [[nodiscard]] QWidget* header() const;
    [[nodiscard]] QWidget* guestLoginRow();
    [[nodiscard]] QWidget* itemRow(const NavDrawerItem& item);
    void openHome();
    void rate();

    QVBoxLayout* m_rows = nullptr;
    QWidget* m_content = nullptr;
    QList<NavDrawerItem> m_shown;
};
