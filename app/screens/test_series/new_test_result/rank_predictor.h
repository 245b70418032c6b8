#pragma once

#include "app/models/tests/test_result_model.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class RulerPicker;

// The "Rank Predictor" card: a ruler of marks and, above it, the rank the
// server's predictor list gives the mark under the ruler's marker ("0" for
// a mark it does not list).
class RankPredictor final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kStartMark = 50;

    explicit RankPredictor(QList<RankPredictorModel> predictions, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RankPredictor)

    // The rank of the first entry whose marks read as exactly `marks`, as
    // text; "0" when none does (null marks never match).
    [[nodiscard]] static QString getRank(const QList<RankPredictorModel>& predictions, qint64 marks);
    // The ruler's end: 100, or the last entry's marks (their integer part)
    // when they reach 100; marks that do not read count 0.
    [[nodiscard]] static double endMark(const QList<RankPredictorModel>& predictions);
    // The rank shown first: that of 50 when the last entry's marks exceed
    // 50, else "0".
    [[nodiscard]] static QString startRank(const QList<RankPredictorModel>& predictions);

    [[nodiscard]] const QString& predictedRank() const { return m_rank; }
    [[nodiscard]] RulerPicker* ruler() const { return m_ruler; }

private:
    void showRank(double value);

    QList<RankPredictorModel> m_predictions;
    QString m_rank;
    QLabel* m_badge;
    RulerPicker* m_ruler;
};
