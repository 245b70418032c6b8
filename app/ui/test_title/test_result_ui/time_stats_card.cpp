/*
 * Puts a half doughnut of the question counts over a grid of times, both filled from one overview
 * in the constructor. The chart is labelled with counts, not times; the times appear in the grid
 * alone.
 */
#include "app/ui/test_title/test_result_ui/time_stats_card.h"

#include "app/models/tests/overview_entity.h"
#include "app/screens/test_series/new_test_result/time_stats_grid.h"
#include "app/screens/test_series/outcome_chart_data.h"
#include "app/screens/test_series/result_charts.h"
#include "app/screens/test_series/result_colors.h"

#include <QVBoxLayout>

namespace {

constexpr int kHalfDoughnutHeight = 150;

} // namespace

TimeStatsCard::TimeStatsCard(const OverviewEntity& overview, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeStatsCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* chart =
        result_charts::halfDoughnut(outcome_chart_data::classicPoints(overview), result_charts::ValueText::count);
    chart->setObjectName(QStringLiteral("timeStatsHalfDoughnut"));
    // The height is fixed, so extra room in the card does not stretch the chart.
    chart->setFixedHeight(kHalfDoughnutHeight);
    column->addWidget(chart);
    // The times go in as total, correct, wrong and unattempted; the order of the arguments decides
    // which cell shows which.
    column->addWidget(new TimeStatsGrid(
        TimeStatsGrid::cells(overview.totalTimeConsumed, overview.correctAnswerTimeConsumed,
                             overview.wrongAnswerTimeConsumed, overview.unAttemptedAnswerTimeConsumed),
        {.labelSize = 10, .labelColor = ResultColors::grey, .durationSize = 13}));
}
