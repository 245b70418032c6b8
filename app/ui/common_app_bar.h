#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tk {
class Navigator;
}

// The white app bar most pages show: no shadow, the page's title in the main
// heading style at the start, and a leading part in a 50-wide area before it.
// Without a leading part of its own it shows the flavor's
// (FlavorConfig.commonAppBarConfig), and without that the automatic one: the
// drawer button on a page with a drawer, else the back arrow while the page
// it is on can go back; the arrow asks the navigator to pop the page.
class CommonAppBar final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        // Taken over.
        QWidget* leading = nullptr;
        // No title shows an empty one.
        std::optional<QString> titleText;
        // Set on a page with a side drawer: opens it. The automatic leading
        // part is then the drawer button.
        std::function<void()> openDrawer;
    };

    explicit CommonAppBar(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommonAppBar)

    [[nodiscard]] QSize sizeHint() const override;
    // The back arrow, or null when the bar shows another leading part.
    [[nodiscard]] QWidget* backArrow() const { return m_backArrow; }
    // The drawer button, or null.
    [[nodiscard]] QWidget* drawerButton() const { return m_drawerButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The arrow shows only while routes lie below the bar's own; that changes
    // when the bar is placed on a page and when the stack below it changes.
    void updateBackArrow();

    QWidget* m_leadingArea;
    QWidget* m_backArrow = nullptr;
    QWidget* m_drawerButton = nullptr;
    QLabel* m_title;
    QPointer<tk::Navigator> m_navigator;
};
