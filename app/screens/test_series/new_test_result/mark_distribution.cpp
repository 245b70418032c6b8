/*
 * Turns the server's mark bands into chart points and draws them as one line on a fixed-height
 * chart. The points are prepared before the constructor body runs, and one loop over them then
 * fills the series, the axis labels and the running maximum together. Series, labels and points
 * therefore share one index, which keeps each label under its own point.
 */
#include "app/screens/test_series/new_test_result/mark_distribution.h"

#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/result_colors.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/text/number_parse.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

MarkDistribution::MarkDistribution(const QList<MarksDistributionModel>& distribution, QWidget* parent)
    : QWidget(parent), m_points(prepareData(distribution))
{
    setObjectName(QStringLiteral("MarkDistribution"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->addWidget(resultCardHeading(QStringLiteral("Mark Distribution")));

    auto* series = new QLineSeries;
    series->setColor(tk::toQColor(ResultColors::blue));
    series->setPointsVisible(false);
    series->setPointLabelsVisible(true);
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series->setPointLabelsClipping(false);
    QStringList labels;
    double highest = 0;
    for (qsizetype index = 0; index < m_points.size(); ++index) {
        // The x value is the plain index because a bar category axis centres category n on x = n,
        // so point 2 sits over the third label.
        series->append(double(index), m_points.at(index).value);
        labels.append(m_points.at(index).label);
        highest = std::max(highest, m_points.at(index).value);
    }

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Labels sit between the ticks, each under its point.
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    // An axis can only be attached once both it and the series belong to the chart, hence
    // addSeries and addAxis come first.
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // A fifth of headroom leaves space for the count above the highest point: a highest count of
    // 50 gives an axis from 0 to 60. With no points, or only zeros, the range is 0 to 1, since 0
    // to 0 would have no height.
    values->setRange(0, highest > 0 ? highest * 1.2 : 1);
    values->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("markDistributionChart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedHeight(kChartHeight);
    column->addWidget(view);
}

QList<MarkDistributorGraphData> MarkDistribution::prepareData(const QList<MarksDistributionModel>& distribution)
{
    QList<MarkDistributorGraphData> points;
    points.reserve(distribution.size());
    for (const MarksDistributionModel& band : distribution) {
        // A missing count starts as 0.0, while an unreadable one comes back empty and becomes 0 in
        // the next line. Neither drops its band, so the points stay in step with the input.
        const std::optional<double> count = band.count ? tk::parseDouble(band.count->trimmed()) : 0.0;
        points.append({.label = band.toMarks.value_or(QStringLiteral("null")), .value = count.value_or(0)});
    }
    return points;
}
