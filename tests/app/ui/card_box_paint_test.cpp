/*
 * Checks that two ways of painting a card give the same pixels as drawing its whole picture. Each
 * case goes through grabbed() twice on the same coloured ground, once with the function under test
 * and once with a plain drawPixmap(), and the two images must be equal.
 */
#include "app/ui/card_box_paint.h"

#include "toolkit/widgets/cached_drawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A widget on a coloured ground that paints with `paint` and is grabbed.
class PaintedWidget final : public QWidget {
public:
    explicit PaintedWidget(std::function<void(QWidget*)> paint) : m_paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // This painter ends with the statement. It has to, as `m_paint` opens its own and a widget
        // takes only one active painter at a time.
        QPainter(this).fillRect(rect(), QColor(0xFF3F51B5));
        m_paint(this);
    }

private:
    std::function<void(QWidget*)> m_paint;
};

// The widget is never shown: grab() alone makes it paint, after the margins have set its
// contentsRect().
QImage grabbed(QSize size, const QMargins& margins, const std::function<void(QWidget*)>& paint)
{
    PaintedWidget widget(paint);
    widget.setContentsMargins(margins);
    widget.resize(size);
    return widget.grab().toImage();
}

TEST(CardBoxPaint, TheBoxPaintedIsItsPictureOverWhatIsBelow)
{
    struct Case {
        QSize size;
        QMargins margins;
        double radius;
        QColor border;
    };
    const Case cases[] = {
        {{460, 94}, {10, 5, 10, 5}, 12, QColor(0xFFE0E0E0)},
        // The same size again, another edge and another radius.
        {{460, 94}, {10, 5, 10, 5}, 12, QColor(0xFF1565C0)},
        {{460, 94}, {10, 5, 10, 5}, 6, QColor(0xFF1565C0)},
        {{300, 80}, {}, 8.5, QColor(0x80FF0000)},
        {{120, 40}, {3, 3, 3, 3}, 0, QColor(0xFF000000)},
        // No room inside the rim: the picture alone.
        {{30, 20}, {}, 12, QColor(0xFFE0E0E0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width() + c.radius);
        const QImage painted =
            grabbed(c.size, c.margins, [&](QWidget* widget) { paintCardBox(widget, c.radius, c.border); });
        const QImage pictured = grabbed(c.size, c.margins, [&](QWidget* widget) {
            // Margins of 10 and 5 turn 460x94 into a 440x84 box at (10, 5).
            const QRect area = widget->contentsRect();
            QPainter(widget).drawPixmap(area.topLeft(),
                                        cardBoxPicture(area.size(), widget->devicePixelRatioF(), c.radius, c.border));
        });
        EXPECT_EQ(painted, pictured);
        // White within (the grab counts device pixels).
        const QPoint centre = (QRect(QPoint(), c.size) - c.margins).center() * painted.devicePixelRatio();
        // Guards against two images that are equal because neither has a box: the ground would
        // show here instead.
        EXPECT_EQ(painted.pixelColor(centre), QColor(Qt::white));
    }
}

TEST(CardBoxPaint, ACardPictureIsDrawnAsIfBlendedWhole)
{
    // A card's own picture of a white box, with an edge up to 2 px wide.
    struct Case {
        QSize size;
        double radius;
        double edge;
    };
    const Case cases[] = {
        {{444, 72}, 10, 1},
        {{444, 72}, 10, 2},
        {{200, 50}, 4.5, 2},
        {{90, 40}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius + c.edge);
        const QPoint at(7, 3);
        const auto picture = [&](QWidget* widget) {
            return tk::drawnPixmap(c.size, widget->devicePixelRatioF(), [&](QPainter& painter) {
                // A pen is centred on its path, so a 2 px edge needs an inset of 1 to stay inside
                // the picture.
                const double inset = c.edge / 2;
                QPainterPath path;
                path.addRoundedRect(QRectF(QPointF(), QSizeF(c.size)).adjusted(inset, inset, -inset, -inset), c.radius,
                                    c.radius);
                painter.fillPath(path, Qt::white);
                painter.setPen(QPen(QColor(0xFF1E88E5), c.edge));
                painter.drawPath(path);
            });
        };
        // Leaves 7 pixels of ground at the sides and 3 above and below, so painting outside the
        // picture would show.
        const QSize ground = c.size + QSize(14, 6);
        const QImage drawn = grabbed(ground, {}, [&](QWidget* widget) {
            QPainter painter(widget);
            // Only the radius is passed, not the edge width, so the function has to cope with
            // edges of 1 and 2 alike.
            drawCardPicture(painter, at, picture(widget), c.radius);
        });
        const QImage blended =
            grabbed(ground, {}, [&](QWidget* widget) { QPainter(widget).drawPixmap(at, picture(widget)); });
        EXPECT_EQ(drawn, blended);
    }
}

} // namespace
