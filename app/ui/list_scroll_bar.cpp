#include "app/ui/list_scroll_bar.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

const QColor kThumbColor{0xBD, 0xBD, 0xBD};
// Between the thumb and the bar's long edges.
constexpr int kThumbInset = 4;

} // namespace

ListScrollBar::ListScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{}

void ListScrollBar::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    thumb = orientation() == Qt::Vertical ? thumb.adjusted(kThumbInset, 0, -kThumbInset, 0)
                                          : thumb.adjusted(0, kThumbInset, 0, -kThumbInset);
    if (thumb.isEmpty())
        return;
    // Opaque and square, so the fill stays a plain copy of one colour.
    QPainter(this).fillRect(thumb, kThumbColor);
}
