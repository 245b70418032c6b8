#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;
class QWidget;

// A widget's drawing kept as a picture: a part that a list repaints on every
// change around it draws itself once at its size and afterwards only puts the
// picture back. The picture is drawn again when the widget's size or pixel
// ratio changes, or after forget() (a changed font, colour or text).
class PaintedOnce {
public:
    // Puts `widget`'s picture at its top left with `painter`, drawing it
    // first with `draw` (on a transparent picture of the widget's size) when
    // there is none to reuse.
    void paint(QPainter& painter, const QWidget& widget, const std::function<void(QPainter&)>& draw);
    void forget() { m_picture = {}; }

private:
    QPixmap m_picture;
    QSize m_size;
    qreal m_ratio = 0;
};
