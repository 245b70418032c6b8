#pragma once

#include <QWidget>

class QLabel;
struct QuestionDetails;
struct QuestionPageSettings;

// The row above an exam question: the time spent on it, its marks, the
// bookmark, an optional "Submit Test" button and the report icon. The
// paper's per-second time updates change only the time.
class QuestionStatsRow final : public QWidget {
    Q_OBJECT

public:
    QuestionStatsRow(const QuestionDetails& question, const QuestionPageSettings& settings, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionStatsRow)

    void setTimeConsumed(qint64 seconds);
    [[nodiscard]] QString timeText() const;

private:
    QLabel* m_time;
};
