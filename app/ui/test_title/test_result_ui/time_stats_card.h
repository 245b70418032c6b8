#pragma once

#include <QWidget>

struct OverviewEntity;

// The classic overview's time figures: a half doughnut of the three
// question counts over a grid of the four time totals.
class TimeStatsCard final : public QWidget {
    Q_OBJECT

public:
    // Degrees clockwise from the top: the upper half, from left to right.
    static constexpr double startAngle = 270;
    static constexpr double endAngle = 90;

    explicit TimeStatsCard(const OverviewEntity& overview, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TimeStatsCard)
};
