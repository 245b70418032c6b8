#pragma once

#include "toolkit/color/color.h"

#include <QList>
#include <QString>
#include <QWidget>

struct SectionOverviewEntity;

// A section's four time totals in a two-column grid of cells 3.3 times as
// wide as high: "Total Time Consumed", "Correct Answers", "Incorrect
// Answers", "Unattempted Answers", each the label over its duration.
class TimeStatsGrid final : public QWidget {
    Q_OBJECT

public:
    struct Cell {
        QString label;
        QString duration;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    // The label's size and colour, the duration's size; both bold.
    struct Look {
        double labelSize = 12;
        tk::Color labelColor{0xFF616161};
        double durationSize = 14;
    };

    explicit TimeStatsGrid(const SectionOverviewEntity& section, QWidget* parent = nullptr);
    // Any four cells, for the whole test's times too.
    TimeStatsGrid(const QList<Cell>& cells, Look look, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TimeStatsGrid)

    // The four cells in grid order, from their times in seconds.
    [[nodiscard]] static QList<Cell> cells(qint64 total, qint64 correct, qint64 wrong, qint64 unattempted);
};
