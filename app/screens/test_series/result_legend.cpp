/*
 * Builds a parentless row widget that pairs a painted colour square with a label for each chart
 * entry, in the order of the entries. The layout is installed on the row, so the row owns the
 * squares and labels added to it, and the caller has only the row to place.
 */
#include "app/screens/test_series/result_legend.h"

#include "app/screens/test_series/result_colors.h"
#include "app/screens/test_series/result_text.h"
#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

class LegendSquare final : public QWidget {
public:
    LegendSquare(const QColor& color, int side) : m_color(color) { setFixedSize(side, side); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        // The corner radius is a fifth of the side: a 10 pixel square gets corners of 2 pixels.
        painter.drawRoundedRect(rect(), width() / 5.0, width() / 5.0);
    }

private:
    QColor m_color;
};

} // namespace

QWidget* resultLegend(const QList<ChartData>& entries, int squareSide, double fontSize, bool dark)
{
    auto* legend = new QWidget;
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(6);
    row->addStretch(1);
    for (const ChartData& entry : entries) {
        row->addWidget(new LegendSquare(tk::toQColor(entry.color), squareSide));
        row->addWidget(resultText(entry.label,
                                  {.color = dark ? tk::Color(0xFF000000) : ResultColors::grey, .fontSize = fontSize},
                                  Qt::AlignLeft | Qt::AlignVCenter, false));
        // Sets entries further apart from each other than a square is from its own label.
        row->addSpacing(10);
    }
    row->addStretch(1);
    return legend;
}
