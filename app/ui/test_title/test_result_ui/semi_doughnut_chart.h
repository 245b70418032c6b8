#pragma once

#include <QWidget>

struct OverviewEntity;

// "Time Stats" on the classic overview: the heading, the legend and the
// TimeStatsCard, in a rounded card.
class SemiDoughnutChart final : public QWidget {
    Q_OBJECT

public:
    explicit SemiDoughnutChart(const OverviewEntity& overview, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SemiDoughnutChart)
};
