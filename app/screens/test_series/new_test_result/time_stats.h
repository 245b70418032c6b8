#pragma once

#include <QWidget>

struct OverviewEntity;

// "Time Stats" on the new result screen: the legend and a pie of the three
// question counts (it shows counts, not times).
class TimeStats final : public QWidget {
    Q_OBJECT

public:
    explicit TimeStats(const OverviewEntity& overview, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TimeStats)
};
