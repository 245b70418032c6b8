/*
 * Lays out label and duration pairs in a grid with two columns. The section constructor turns four
 * times into cells and delegates to the constructor for ready cells, which builds the widgets, so
 * both routes give the same look and structure.
 */
#include "app/screens/test_series/new_test_result/time_stats_grid.h"

#include "app/models/tests/section_overview_entity.h"
#include "app/screens/test_series/result_figures.h"
#include "app/screens/test_series/result_text.h"
#include "app/ui/ratio_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Width over height of a cell: one 165 px wide is 50 px high.
constexpr double kTimeCellRatio = 3.3;

QWidget* buildTimeStatsGridItem(const TimeStatsGrid::Cell& cell, const TimeStatsGrid::Look& look)
{
    auto* item = new QWidget;
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    // This stretch and the equal one at the end keep the two texts together at mid-height.
    column->addStretch(1);
    column->addWidget(resultText(cell.label, {.color = look.labelColor, .fontSize = look.labelSize, .fontWeight = 700},
                                 Qt::AlignLeft | Qt::AlignVCenter));
    column->addWidget(resultText(cell.duration,
                                 {.color = tk::Color(0xFF000000), .fontSize = look.durationSize, .fontWeight = 700},
                                 Qt::AlignLeft | Qt::AlignVCenter));
    column->addStretch(1);
    return new AspectRatioBox(kTimeCellRatio, item);
}

} // namespace

// `cells` is static, so it can be called here before the object exists. Its arguments must keep
// the order total, correct, wrong, unattempted, as four integers of one type would be swapped
// without a compile error.
TimeStatsGrid::TimeStatsGrid(const SectionOverviewEntity& section, QWidget* parent)
    : TimeStatsGrid(cells(section.totalTimeConsumed, section.correctAnswerTimeConsumed, section.wrongAnswerTimeConsumed,
                          section.unAttemptedAnswerTimeConsumed),
                    Look{}, parent)
{}

TimeStatsGrid::TimeStatsGrid(const QList<Cell>& cells, Look look, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeStatsGrid"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Fills the grid row by row: index 2 goes to row 1, column 0, and index 3 to row 1, column 1.
    for (qsizetype index = 0; index < cells.size(); ++index)
        grid->addWidget(buildTimeStatsGridItem(cells.at(index), look), int(index / 2), int(index % 2));
}

QList<TimeStatsGrid::Cell> TimeStatsGrid::cells(qint64 total, qint64 correct, qint64 wrong, qint64 unattempted)
{
    using result_figures::durationText;
    return {{QStringLiteral("Total Time Consumed"), durationText(total)},
            {QStringLiteral("Correct Answers"), durationText(correct)},
            {QStringLiteral("Incorrect Answers"), durationText(wrong)},
            {QStringLiteral("Unattempted Answers"), durationText(unattempted)}};
}
