#pragma once

#include <QWidget>

class StopwatchWidget;
class TestPaperBloc;
struct QuestionDetails;
struct QuestionPageSettings;

// The row above an exam question: the question's stopwatch, its marks, the
// bookmark, an optional "Submit Test" button and the report icon.
class QuestionStatsRow final : public QWidget {
    Q_OBJECT

public:
    QuestionStatsRow(const QuestionDetails& question, const QuestionPageSettings& settings, TestPaperBloc& paperBloc,
                     QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(QuestionStatsRow)

    [[nodiscard]] QString timeText() const;

private:
    StopwatchWidget* m_stopwatch;
};
