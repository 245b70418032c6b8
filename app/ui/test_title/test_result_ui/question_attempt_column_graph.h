#pragma once

#include "app/screens/test_series/chart_data.h"

#include <QList>
#include <QWidget>

struct OverviewEntity;

// Three blue columns, "Correct", "Incorrect" and "Unattempted", each as
// high as its count and labelled with it, 200 pixels high. Its points are
// made once, when it is made.
class QuestionAttemptColumnGraph final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 200;

    explicit QuestionAttemptColumnGraph(const OverviewEntity& overview, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionAttemptColumnGraph)

    [[nodiscard]] const QList<ChartData>& data() const { return m_data; }

private:
    QList<ChartData> m_data;
};
