#pragma once

#include "toolkit/time/clock.h"

#include <QColor>

#include <functional>
#include <memory>

class QPainter;
class QRectF;

namespace tk {

// The busy indicator's arc, for a widget that paints it: an arc that grows
// and shrinks while the whole turns, one frame further on each tick of the
// toolkit clock while it runs. It stands still while animations are off.
class ProgressArc {
public:
    static constexpr int kDiameter = 36;

    explicit ProgressArc(const QColor& color);

    // Calls `frameChanged` on every tick until stopped; the arc's widget
    // repaints the arc there.
    void start(std::function<void()> frameChanged);
    void stop();
    // Draws the arc centred in `area`, as large as its shorter side allows.
    void paint(QPainter& painter, const QRectF& area) const;

private:
    QColor m_color;
    // Frames since started; one turn takes kTurnFrames.
    int m_frame = 0;
    std::unique_ptr<Timer> m_timer;
};

} // namespace tk
