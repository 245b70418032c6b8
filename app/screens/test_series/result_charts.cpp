/*
 * Builds the result screens' Qt Charts views from lists of ChartData: pie, doughnut, half doughnut
 * and columns. The round charts share one path, in which pieSeries makes the slices, the public
 * function sets the shape, and pieView puts the series on a bare chart and connects clicks. The
 * column chart sets up its own axes but uses the same bare chart and tooltip. The data is copied
 * into the series, so a view does not follow later changes to the list.
 */
#include "app/screens/test_series/result_charts.h"

#include "app/screens/test_series/result_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/dart_text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLayout>
#include <QPieSeries>
#include <QPieSlice>
#include <QResizeEvent>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace result_charts {

namespace {

constexpr double kPieSize = 0.8;
// In pixels, unlike the two shares around it; doughnutHoleSize converts it.
constexpr double kHoleRadius = 70;
constexpr double kHalfDoughnutHole = 0.7;

QString chartValueText(double value, ValueText text)
{
    // The other form drops the fraction rather than rounding: 2.7 becomes "2".
    return text == ValueText::decimal ? tk::dartText(value) : QString::number(qint64(value));
}

// Strips the legend, rounded background and both sets of margins, so the plot gets the whole view.
QChart* bareChart()
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

void showChartTooltip(QWidget* view, const QString& name, const QString& value)
{
    QToolTip::showText(QCursor::pos(), name + u": " + value, view);
}

// The slices, each named after its entry and writing its value inside
// itself; a slice of no size writes nothing, as it has no room.
QPieSeries* pieSeries(const QList<ChartData>& slices, ValueText text)
{
    auto* series = new QPieSeries;
    for (const ChartData& entry : slices) {
        auto* slice = series->append(chartValueText(entry.value, text), entry.value);
        // The slice's label holds the value, so the entry's name is kept as the object name, where
        // the click handler in pieView finds it for the tooltip.
        slice->setObjectName(entry.label);
        slice->setColor(tk::toQColor(entry.color));
        slice->setBorderColor(Qt::white);
        slice->setLabelColor(Qt::white);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelVisible(entry.value > 0);
    }
    return series;
}

// The caller passes in the view, which lets halfDoughnut use its own subclass. The chart takes
// ownership of the series and the view takes ownership of the chart.
QChartView* pieView(QPieSeries* series, QChartView* chartView)
{
    QChart* chart = bareChart();
    chart->addSeries(series);
    chartView->setChart(chart);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setFrameShape(QFrame::NoFrame);
    // With the view as context object, the connection ends when the view is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(series, &QPieSeries::clicked, chartView, [chartView](QPieSlice* slice) {
        tk::guarded([&] { showChartTooltip(chartView, slice->objectName(), slice->label()); });
    });
    return chartView;
}

// Draws the chart twice as tall as the view and shows its upper half, so a
// half doughnut fills the view instead of the top of a square.
class UpperHalfChartView final : public QChartView {
public:
    UpperHalfChartView() { setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class fits the chart to the view, so it has to run before the chart is
        // enlarged.
        QChartView::resizeEvent(event);
        const QSize size = event->size();
        // In a view of 300 by 150 the chart becomes 300 by 300, and the scene rectangle below
        // limits what is shown to its upper 150 px.
        chart()->resize(QSizeF(size.width(), 2.0 * size.height()));
        setSceneRect(QRectF(0, 0, size.width(), size.height()));
    }
};

} // namespace

// Turns the fixed hole radius into a share of the plot's shorter side: 140 / 350 = 0.4. Below 175
// px the share is held at 0.8, the pie's own size, because Qt would enlarge the pie to fit a
// bigger hole. A side of zero gives 0 and avoids the division.
double doughnutHoleSize(double side)
{
    return side > 0 ? std::min(kPieSize, 2 * kHoleRadius / side) : 0.0;
}

QWidget* doughnut(const QList<ChartData>& slices, ValueText text)
{
    QPieSeries* series = pieSeries(slices, text);
    series->setPieSize(kPieSize);
    QChartView* view = pieView(series, new QChartView);
    // The series sizes its hole as a share of the plot area, so the share
    // follows every change of that area.
    QObject::connect(view->chart(), &QChart::plotAreaChanged, series, [series](const QRectF& area) {
        series->setHoleSize(doughnutHoleSize(std::min(area.width(), area.height())));
    });
    return view;
}

QWidget* pie(const QList<ChartData>& slices, ValueText text)
{
    QPieSeries* series = pieSeries(slices, text);
    series->setPieSize(kPieSize);
    return pieView(series, new QChartView);
}

QWidget* halfDoughnut(const QList<ChartData>& slices, ValueText text)
{
    QPieSeries* series = pieSeries(slices, text);
    // The full size is possible because the chart is laid out at twice the view's height.
    series->setPieSize(1.0);
    series->setHoleSize(kHalfDoughnutHole);
    // Degrees clockwise from the top: from the left side over to the right.
    series->setPieStartAngle(-90);
    series->setPieEndAngle(90);
    return pieView(series, new UpperHalfChartView);
}

QWidget* columns(const QList<ChartData>& columns, int height)
{
    auto* set = new QBarSet(QString());
    set->setColor(tk::toQColor(ResultColors::blue));
    set->setBorderColor(tk::toQColor(ResultColors::blue));
    set->setLabelColor(Qt::black);
    QStringList names;
    double highest = 0;
    for (const ChartData& column : columns) {
        // Values and names are appended in step, so the index of a clicked bar fits both lists.
        set->append(column.value);
        names.append(column.label);
        highest = std::max(highest, column.value);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));

    QChart* chart = bareChart();
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    categories->setGridLineVisible(false);
    categories->setLineVisible(false);
    chart->addAxis(categories, Qt::AlignBottom);
    // The series and the axis must both belong to the chart before they can be attached.
    series->attachAxis(categories);
    // Room above the highest column for its label; the axis itself is not
    // drawn.
    auto* values = new QValueAxis;
    // A highest value of 8 gives an axis up to 10. Without a positive value the range is 0 to 1,
    // so it does not collapse to nothing.
    values->setRange(0, highest > 0 ? highest * 1.25 : 1);
    values->setVisible(false);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedHeight(height);
    // `names` is captured by value, as the local list is gone by the time of a click.
    QObject::connect(series, &QBarSeries::clicked, view, [view, names](int index, QBarSet* clicked) {
        tk::guarded([&] {
            if (index >= 0 && index < names.size())
                showChartTooltip(view, names.at(index), QString::number(qint64(clicked->at(index))));
        });
    });
    return view;
}

} // namespace result_charts
