/*
 * Counts seconds on one periodic timer that runs for the widget's whole life. The show and hide
 * events only set a flag, and tick() does nothing while it says hidden. Each counted second
 * updates the label and goes to the paper bloc under the question's number.
 */
#include "app/ui/test_title/stopwatch_widget.h"

#include "app/blocs/test_series/test_paper_bloc/test_paper_bloc.h"
#include "app/models/tests/question_details.h"
#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kStopwatchFontSize = 13;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// The label's first text is made from m_seconds, which works because m_seconds is declared before
// m_label.
StopwatchWidget::StopwatchWidget(const QuestionDetails& question, TestPaperBloc& paperBloc, QWidget* parent)
    : QWidget(parent),
      m_paperBloc(paperBloc),
      m_questionNumber(question.questionNumber),
      m_seconds(question.timeConsumed),
      m_label(new QLabel(secondsToTimeConsumed(m_seconds)))
{
    setObjectName(QStringLiteral("StopwatchWidget"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QFont font = m_label->font();
    font.setPixelSize(kStopwatchFontSize);
    m_label->setFont(font);
    m_label->setStyleSheet(QStringLiteral("color: grey;"));
    layout->addWidget(m_label);
    m_timer = tk::periodic(std::chrono::seconds(1), [this] { tick(); });
}

StopwatchWidget::~StopwatchWidget() = default;

QString StopwatchWidget::secondsToTimeConsumed(qint64 seconds)
{
    // Whole hours are dropped from the text only: 7384 leaves 184, shown as "03:04", while
    // m_seconds keeps the full count.
    const qint64 withinHour = seconds % 3600;
    return twoDigits(withinHour / 60) + u':' + twoDigits(withinHour % 60);
}

// The pager keeps the pages it has shown: a page it hides (and the exam
// under another page) stops its stopwatch until it is shown again.
void StopwatchWidget::hideEvent(QHideEvent* event)
{
    m_offScreen = true;
    QWidget::hideEvent(event);
}

void StopwatchWidget::showEvent(QShowEvent* event)
{
    m_offScreen = false;
    QWidget::showEvent(event);
}

QString StopwatchWidget::shownText() const
{
    return m_label->text();
}

void StopwatchWidget::tick()
{
    // The timer is not restarted on a return, so the first second counted then may come early.
    if (m_offScreen)
        return;
    ++m_seconds;
    m_label->setText(secondsToTimeConsumed(m_seconds));
    // Sends the running total, not a step of one.
    m_paperBloc.add(UpdateTimeConsumedEvent{.questionNumber = m_questionNumber, .seconds = m_seconds});
}
