#pragma once

#include "toolkit/overlay/popup_route.h"

#include "toolkit/navigation/navigator.h"

#include <QColor>

#include <memory>

namespace tk {

struct DialogOptions {
    // Whether a tap outside the dialog, Escape, Alt+Left or the mouse's back
    // button closes it (a back action, so will-pop hooks are asked). A dialog
    // that is not dismissible is closed by the code that opened it only.
    bool barrierDismissible = true;
    int cornerRadius = 28;
    // The surface's colour; the theme's dialog colours when invalid.
    QColor backgroundColor;
};

// A dialog: the content centred on a rounded surface in the theme's dialog
// colours, kept 40 pixels from the sides and 24 from the top and bottom.
class DialogRoute final : public PopupRoute {
    Q_OBJECT

public:
    static constexpr int kHorizontalInset = 40;
    static constexpr int kVerticalInset = 24;
    static constexpr int kMinWidth = 280;

    DialogRoute(QWidget* content, DialogOptions options);
    Q_DISABLE_COPY_MOVE(DialogRoute)

    [[nodiscard]] bool closesOnBack() const override { return m_options.barrierDismissible; }

protected:
    [[nodiscard]] QRect contentGeometry() const override;
    void paintSurface(QPainter& painter) override;

private:
    DialogOptions m_options;
};

// Shows `content` as a dialog on the navigator of `context`; closing it is a
// pop of that navigator. A loader dialog is one that is not barrier
// dismissible, closed by the code that opened it with one pop.
template<typename T = void>
RouteFuture<T> showDialog(const QWidget* context, QWidget* content, DialogOptions options = {})
{
    return Navigator::of(context).push<T>(std::make_unique<DialogRoute>(content, options));
}

} // namespace tk
