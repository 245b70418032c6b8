#pragma once

#include "toolkit/navigation/route.h"

#include <QColor>

namespace tk {

// A route over the current page: a dimmed barrier across the navigator with
// content on a surface. The page below stays visible and cannot be reached;
// a tap on the barrier is a back action when the route is barrier-dismissible.
class PopupRoute : public Route {
    Q_OBJECT

public:
    static constexpr QColor kBarrierColor{0, 0, 0, 138};

    [[nodiscard]] bool isOpaque() const override { return false; }

protected:
    PopupRoute(QWidget* content, bool barrierDismissible);

    // Draws the surface behind the content; the barrier is drawn already.
    virtual void paintSurface(QPainter& painter) = 0;

    // Tab and Backtab cycle through the route's own widgets: the page below
    // stays in the window's focus chain but must not be reached.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The most lines of barrier filled at once (the raster engine fills 96
    // lines or more on its thread pool).
    static constexpr int kBarrierBand = 64;

    bool m_barrierDismissible;
    bool m_barrierPressed = false;
};

} // namespace tk
