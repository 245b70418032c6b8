/*
 * Keeps a budget and a total of spent time for each countdown and works out what is left on
 * demand. Running time lives in one open period, from m_periodStart to now, which belongs to
 * m_current; a pause or a switch closes it into m_spent. Code that indexes by m_current needs at
 * least one budget, which sectionBudgets ensures by throwing on an empty result.
 */
#include "app/ui/test_title/exam_countdown.h"

#include "app/models/tests/exam_clock_record.h"
#include "toolkit/json/format_error.h"
#include "toolkit/time/clock.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

using Ms = ExamCountdown::Ms;

// A tick or a tap may land a little early on the second it ends.
constexpr Ms kExamCountdownSlack{50};

} // namespace

QList<qint64> ExamCountdown::sectionBudgets(const QString& time)
{
    static const QRegularExpression separators(QStringLiteral("[+,]"));
    QList<qint64> budgets;
    for (const QStringView piece : QStringView(time).split(separators)) {
        const QStringView trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        bool ok = false;
        const qint64 minutes = trimmed.toLongLong(&ok);
        // The upper bound keeps the seconds, and later the milliseconds, well inside 64 bits. A
        // text such as "30+ +45" passes its blank piece by and gives 1800 and 2700.
        if (!ok || minutes < 0 || minutes > std::numeric_limits<qint32>::max())
            throw tk::FormatError("a time piece is not a whole number of minutes: \"" + time.toStdString() + "\"");
        budgets.push_back(minutes * 60);
    }
    if (budgets.isEmpty())
        throw tk::FormatError("the test has no time: \"" + time.toStdString() + "\"");
    return budgets;
}

ExamCountdown::ExamCountdown(QList<qint64> budgetSeconds)
{
    for (const qint64 seconds : budgetSeconds)
        m_budgetsMs.push_back(std::chrono::seconds(seconds));
    m_spent.fill(Ms::zero(), m_budgetsMs.size());
    m_expiryTaken.fill(false, m_budgetsMs.size());
    m_periodStart = tk::monotonic();
}

ExamCountdown::ExamCountdown(QList<qint64> budgetSeconds, const ExamClockRecord& note)
    : ExamCountdown(std::move(budgetSeconds))
{
    if (note.remainingMs.size() != m_budgetsMs.size() || note.current < 0 || note.current >= m_budgetsMs.size())
        return;
    // Spent time is rebuilt from the time left, and a note with more left than the budget counts
    // as nothing spent.
    for (qsizetype index = 0; index < m_budgetsMs.size(); ++index)
        m_spent[index] = std::max(Ms::zero(), m_budgetsMs[index] - Ms(note.remainingMs[index]));
    m_current = note.current;
    // The delegated constructor has already started a period, so a paused note has to drop it
    // again.
    if (note.paused)
        m_periodStart.reset();
}

Ms ExamCountdown::remainingMs(qsizetype index) const
{
    Ms spent = m_spent.value(index);
    if (index == m_current && m_periodStart)
        spent += tk::monotonic() - *m_periodStart;
    return std::max(Ms::zero(), m_budgetsMs.value(index) - spent);
}

qint64 ExamCountdown::remainingSeconds(qsizetype index) const
{
    // Takes the slack off before rounding up: 9,040 ms left becomes 8,990 and shows 9, while 9,100
    // ms still shows 10. The last 50 ms read as 0.
    const Ms left = remainingMs(index) - kExamCountdownSlack;
    return left <= Ms::zero() ? 0 : std::chrono::ceil<std::chrono::seconds>(left).count();
}

void ExamCountdown::closePeriod(bool wholeSecondsOnly)
{
    if (!m_periodStart)
        return;
    Ms period = tk::monotonic() - *m_periodStart;
    // The slack lets a pause just before a full second keep that second: 3,960 ms counts as 4 s,
    // 3,900 ms as 3 s.
    if (wholeSecondsOnly)
        period = std::chrono::floor<std::chrono::seconds>(period + kExamCountdownSlack);
    m_spent[m_current] += period;
    m_periodStart.reset();
}

void ExamCountdown::pause()
{
    closePeriod(true);
}

void ExamCountdown::resume()
{
    if (!m_periodStart)
        m_periodStart = tk::monotonic();
}

void ExamCountdown::switchTo(qsizetype index)
{
    if (index < 0 || index >= m_budgetsMs.size() || index == m_current)
        return;
    // Read before closePeriod, which clears the period; a paused clock stays paused after the
    // switch. The period is closed to the millisecond here, so going back and forth between
    // countdowns wins no time.
    const bool running = isRunning();
    closePeriod(false);
    m_current = index;
    if (running)
        resume();
}

void ExamCountdown::deduct(Ms span)
{
    m_spent[m_current] += std::max(span, Ms::zero());
}

bool ExamCountdown::takeExpiry()
{
    if (m_expiryTaken[m_current] || remainingSeconds() > 0)
        return false;
    m_expiryTaken[m_current] = true;
    return true;
}

ExamClockRecord ExamCountdown::note(qint64 networkTimeMs) const
{
    ExamClockRecord record{.current = m_current, .paused = !isRunning(), .networkTimeMs = networkTimeMs};
    for (qsizetype index = 0; index < m_budgetsMs.size(); ++index)
        record.remainingMs.push_back(remainingMs(index).count());
    return record;
}
