/*
 * Turns the overview into chart points once, keeps them for data(), and hands the same list to
 * result_charts::columns, whose widget fills this one to its edges.
 */
#include "app/ui/test_title/test_result_ui/question_attempt_column_graph.h"

#include "app/screens/test_series/outcome_chart_data.h"
#include "app/screens/test_series/result_charts.h"

#include <QVBoxLayout>

QuestionAttemptColumnGraph::QuestionAttemptColumnGraph(const OverviewEntity& overview, QWidget* parent)
    : QWidget(parent), m_data(outcome_chart_data::classicPoints(overview))
{
    setObjectName(QStringLiteral("QuestionAttemptColumnGraph"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(result_charts::columns(m_data, kHeight));
}
