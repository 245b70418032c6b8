#pragma once

#include "app/ui/floating_action_button_location.h"
#include "toolkit/color/color.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class CommonAppBar;

// The frame of nearly every page: the common app bar with the page's title
// over the body, or the body alone, on the page's background, with an
// optional floating button over it, and with the app bar optionally the side
// drawer (NavDrawer): the bar's drawer button slides it over the page's left
// edge, above a dimmed page; a tap on the page, Escape or another back action
// closes it.
//
// The body keeps clear of the system's insets as a safe area would; a
// desktop window has none, so it always reaches the window's edges.
class CustomScaffold final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        // Required; taken over.
        QWidget* body = nullptr;
        bool showAppBar = true;
        // With the app bar only.
        bool showDrawer = false;
        // Without the app bar: keep the body clear of the top and bottom
        // insets.
        bool safeArea = true;
        // Taken over.
        QWidget* floatingActionButton = nullptr;
        FloatingActionButtonLocation floatingActionButtonLocation = FloatingActionButtonLocation::endFloat;
        tk::Color backgroundColor{0xFFFFFFFF};
        // The app bar's title.
        std::optional<QString> title;
        // Taken over; shown instead of the common app bar, with showAppBar.
        // A drawer then opens through openDrawer().
        QWidget* appBar = nullptr;
        // Taken over; shown below the body.
        QWidget* bottomNavigationBar = nullptr;
    };

    // Throws std::invalid_argument without a body.
    explicit CustomScaffold(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CustomScaffold)

    // Null without the common app bar.
    [[nodiscard]] CommonAppBar* appBar() const { return m_appBar; }
    // Null without one.
    [[nodiscard]] QWidget* drawer() const { return m_drawer; }
    [[nodiscard]] bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFloatingActionButton();
    void placeDrawer();

    CommonAppBar* m_appBar = nullptr;
    QWidget* m_drawer = nullptr;
    QWidget* m_drawerScrim = nullptr;
    QPointer<QWidget> m_floatingActionButton;
    FloatingActionButtonLocation m_floatingActionButtonLocation;
};
