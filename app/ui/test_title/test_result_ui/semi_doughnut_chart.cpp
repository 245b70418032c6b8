/*
 * Stacks a heading, a legend and a TimeStatsCard in a result card, all built once in the
 * constructor.
 */
#include "app/ui/test_title/test_result_ui/semi_doughnut_chart.h"

#include "app/screens/test_series/outcome_chart_data.h"
#include "app/screens/test_series/result_card.h"
#include "app/screens/test_series/result_legend.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/test_title/test_result_ui/time_stats_card.h"

#include <QVBoxLayout>

SemiDoughnutChart::SemiDoughnutChart(const OverviewEntity& overview, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SemiDoughnutChart"));
    QBoxLayout* column = placeResultCard(this, 12, 3, QMargins(14, 14, 14, 14), 8);
    column->addWidget(resultText(QStringLiteral("Time Stats"),
                                 {.color = tk::Color(0xFF000000), .fontSize = 18, .fontWeight = 800},
                                 Qt::AlignLeft | Qt::AlignVCenter));
    // The legend makes its points with classicPoints() from the same overview that TimeStatsCard
    // uses for its half doughnut, so the two agree; a change of the points on one side must be
    // made on the other.
    column->addWidget(resultLegend(outcome_chart_data::classicPoints(overview), 10, 11, true));
    column->addWidget(new TimeStatsCard(overview));
}
