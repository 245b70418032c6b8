/*
 * Turns a test's three outcome counts into labelled, coloured chart entries, one list for each
 * result screen.
 */
#include "app/screens/test_series/outcome_chart_data.h"

#include "app/models/tests/overview_entity.h"
#include "app/screens/test_series/result_colors.h"

namespace outcome_chart_data {

QList<ChartData> newResultSlices(const OverviewEntity& overview)
{
    // The order matters: result_charts appends the slices as listed, so it is also their order
    // round the pie.
    return {{QStringLiteral("Unattempted"), double(overview.unattempted), ResultColors::cyan},
            {QStringLiteral("Incorrect"), double(overview.incorrect), ResultColors::red},
            {QStringLiteral("Correct"), double(overview.correct), ResultColors::green}};
}

QList<ChartData> classicPoints(const OverviewEntity& overview)
{
    // Runs the other way from newResultSlices, with a different colour for unattempted.
    return {{QStringLiteral("Correct"), double(overview.correct), ResultColors::green},
            {QStringLiteral("Incorrect"), double(overview.incorrect), ResultColors::red},
            {QStringLiteral("Unattempted"), double(overview.unattempted), ResultColors::grey.withOpacity(0.8)}};
}

} // namespace outcome_chart_data
