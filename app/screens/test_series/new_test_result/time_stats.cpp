/*
 * Stacks a heading, a legend and a pie chart in one result card, with the pie's slices taken from
 * outcome_chart_data::newResultSlices.
 */
#include "app/screens/test_series/new_test_result/time_stats.h"

#include "app/screens/test_series/new_test_result/new_result_legend.h"
#include "app/screens/test_series/new_test_result/result_card_heading.h"
#include "app/screens/test_series/outcome_chart_data.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_charts.h"

#include <QVBoxLayout>

namespace {

constexpr int kTimeStatsPieHeight = 240;

} // namespace

TimeStats::TimeStats(const OverviewEntity& overview, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeStats"));
    QBoxLayout* column = placeResultCard(this, 15, 5, QMargins(12, 16, 12, 12), 6);
    column->addWidget(resultCardHeading(QStringLiteral("Time Stats")));
    column->addWidget(newResultLegend());
    // The slices carry their own colours, so the legend has to be kept in step with
    // newResultSlices by hand.
    QWidget* pie = result_charts::pie(outcome_chart_data::newResultSlices(overview), result_charts::ValueText::decimal);
    pie->setObjectName(QStringLiteral("timeStatsPie"));
    // The fixed height stops the layout from stretching or flattening the chart.
    pie->setFixedHeight(kTimeStatsPieHeight);
    column->addWidget(pie);
}
