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
// optional floating button over it.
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
        // Without the app bar: keep the body clear of the top and bottom
        // insets.
        bool safeArea = true;
        // Taken over.
        QWidget* floatingActionButton = nullptr;
        FloatingActionButtonLocation floatingActionButtonLocation = FloatingActionButtonLocation::endFloat;
        tk::Color backgroundColor{0xFFFFFFFF};
        // The app bar's title.
        std::optional<QString> title;
    };

    // Throws std::invalid_argument without a body.
    explicit CustomScaffold(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CustomScaffold)

    // Null without the app bar.
    [[nodiscard]] CommonAppBar* appBar() const { return m_appBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFloatingActionButton();

    CommonAppBar* m_appBar = nullptr;
    QPointer<QWidget> m_floatingActionButton;
    FloatingActionButtonLocation m_floatingActionButtonLocation;
};
