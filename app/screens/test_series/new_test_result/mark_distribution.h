#pragma once

#include "app/models/tests/mark_distributor_graph_data.h"
#include "app/models/tests/test_result_model.h"

#include <QList>
#include <QWidget>

// The "Mark Distribution" card: a line through one point per band of the
// server's distribution, labelled with its count, over the bands' upper
// marks.
class MarkDistribution final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kChartHeight = 260;

    explicit MarkDistribution(const QList<MarksDistributionModel>& distribution, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MarkDistribution)

    // One point per band, in order: the upper mark as its label ("null" for
    // none) and the count as its value (0 for none, or for a count that is
    // not a number).
    [[nodiscard]] static QList<MarkDistributorGraphData> prepareData(const QList<MarksDistributionModel>& distribution);

    [[nodiscard]] const QList<MarkDistributorGraphData>& points() const { return m_points; }

private:
    QList<MarkDistributorGraphData> m_points;
};
