#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

struct ExamClockRecord;

// The countdowns of a test attempt: one for the whole test, or one per
// section when the test times its sections. The time left is the budget
// minus the monotonic time (tk::monotonic) spent in the countdown, so a
// change of the system clock changes nothing, and a stalled event loop or a
// sleeping machine gives no extra time. Ticks only ask for the reading; none
// is counted.
//
// A pause keeps only the whole seconds of the period it ends: the student
// gets back the fraction of the second that was under way, and the next
// second starts with the resume.
class ExamCountdown final {
public:
    using Ms = std::chrono::milliseconds;

    // The budgets, in seconds, of a test's time text: whole minutes, or the
    // minutes of each section joined by "+" or ","; blank pieces are skipped.
    // Throws tk::FormatError naming the text when a piece is not a whole
    // number of minutes or no piece is left.
    [[nodiscard]] static QList<qint64> sectionBudgets(const QString& time);

    // Starts running the first countdown.
    explicit ExamCountdown(QList<qint64> budgetSeconds);
    // Takes up where `note` left off, paused if it was: for a note of
    // another paper (other countdowns), starts afresh.
    ExamCountdown(QList<qint64> budgetSeconds, const ExamClockRecord& note);

    [[nodiscard]] qsizetype count() const { return m_budgetsMs.size(); }
    [[nodiscard]] qsizetype current() const { return m_current; }
    [[nodiscard]] bool isRunning() const { return m_periodStart.has_value(); }

    // Whole seconds left of countdown `index` (the current one by default):
    // a second under way still counts, unless a tick would end it now.
    [[nodiscard]] qint64 remainingSeconds() const { return remainingSeconds(m_current); }
    [[nodiscard]] qint64 remainingSeconds(qsizetype index) const;

    void pause();
    void resume();
    // Times countdown `index` from now on; the one left keeps what it has.
    void switchTo(qsizetype index);
    // Counts `span` as spent in the current countdown (time the app was down).
    void deduct(Ms span);
    // True once for each countdown, the first time it is asked after that
    // countdown ran out.
    [[nodiscard]] bool takeExpiry();

    // Where the countdown stands, for the journal.
    [[nodiscard]] ExamClockRecord note(qint64 networkTimeMs) const;

private:
    [[nodiscard]] Ms remainingMs(qsizetype index) const;
    void closePeriod(bool wholeSecondsOnly);

    QList<Ms> m_budgetsMs;
    // Spent in each countdown over the periods that have ended.
    QList<Ms> m_spent;
    QList<bool> m_expiryTaken;
    qsizetype m_current = 0;
    // Monotonic start of the running period; none while paused.
    std::optional<Ms> m_periodStart;
};
