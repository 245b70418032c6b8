// A widget's kept picture: drawn once for a size, put back on later
// repaints, and drawn again for a new size or after it is forgotten.

#include "app/ui/painted_once.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Counted final : public QWidget {
public:
    int draws = 0;
    PaintedOnce painted;
    QColor colour = Qt::red;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painted.paint(painter, *this, [this](QPainter& onPicture) {
            ++draws;
            onPicture.fillRect(rect(), colour);
        });
    }
};

TEST(PaintedOnceTest, DrawsOncePerSizeAndAgainWhenForgotten)
{
    Counted widget;
    widget.resize(40, 20);
    const QImage first = widget.grab().toImage();
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    (void)widget.grab();
    EXPECT_EQ(widget.draws, 1);

    widget.resize(50, 20);
    (void)widget.grab();
    EXPECT_EQ(widget.draws, 2);

    widget.colour = Qt::blue;
    EXPECT_EQ(widget.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    widget.painted.forget();
    EXPECT_EQ(widget.grab().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(widget.draws, 3);
}

} // namespace
