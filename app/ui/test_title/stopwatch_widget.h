#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class TestPaperBloc;
struct QuestionDetails;
namespace tk {
class Timer;
}

// The seconds spent on the question on screen, in the question's stats row.
// It starts from the question's stored "time_consumed", counts while it is
// shown and hands the count to the paper controller every second; the
// countdown's pause does not stop it.
class StopwatchWidget final : public QWidget {
public:
    StopwatchWidget(const QuestionDetails& question, TestPaperBloc& paperBloc, QWidget* parent = nullptr);
    ~StopwatchWidget() override;
    Q_DISABLE_COPY_MOVE(StopwatchWidget)

    // Minutes and seconds of the hour under way ("02:05" for 3725).
    [[nodiscard]] static QString secondsToTimeConsumed(qint64 seconds);
    [[nodiscard]] qint64 seconds() const { return m_seconds; }
    [[nodiscard]] QString shownText() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tick();

    TestPaperBloc& m_paperBloc;
    qint64 m_questionNumber;
    qint64 m_seconds;
    QLabel* m_label;
    std::unique_ptr<tk::Timer> m_timer;
    bool m_offScreen = false;
};
