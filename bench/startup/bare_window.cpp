// The plainest Qt window program: opens a window where Lindmar opens its own
// and paints it, for the start-up benchmark to compare against.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PaintedWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(QRect(QPoint(0, 0), QSize(300, 300)).translated(rect().center() - QPoint(150, 150)),
                         QColor(0x1e, 0x88, 0xe5));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    PaintedWindow window;
    window.setGeometry(335, 390, 800, 600);
    window.show();
    return QApplication::exec();
}
