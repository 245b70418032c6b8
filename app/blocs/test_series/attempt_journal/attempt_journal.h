#pragma once

#include "app/blocs/test_series/attempt_journal/attempt_journal_state.h"
#include "app/models/tests/test_attempt_journal.h"
#include "app/storage/attempt_journal_writer.h"
#include "platform/preferences/preferences_store.h"
#include "toolkit/async/completer.h"
#include "toolkit/bloc/cubit.h"
#include "toolkit/time/clock.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct TestTitleData;

// Keeps the running test attempt on the device, so that an exam survives a
// crash, a kill or a restart: the answer paper as last changed, the
// attempted flags and the shuffle seed, under one key per user and test
// (LocalRepo::setTestAttemptJournal). One app-wide instance, shared by the
// paper and attempted-flag controllers.
//
// Answers are committed as they are made: a controller records the change
// and awaits commit(), which completes once the write is in the file. The
// changes recorded in one turn of the event loop go out in one write.
// Question times are only recorded; they go with the next commit, or
// kTimesInterval after they changed. A write that fails shows
// kNotSavedMessage when it held an answer; everything stays in memory and
// the next write carries it again, so nothing is lost while the app runs.
// The message comes once for each answer, not for every write that fails
// to carry it.
class AttemptJournal final : public tk::Cubit<AttemptJournalState> {
public:
    using ShowMessage = std::function<void(const QString& text)>;

    static constexpr std::chrono::milliseconds kTimesInterval{5000};
    static inline const QString kNotSavedMessage =
        QStringLiteral("Your answer could not be saved on this device. It is kept and saved with your next answer.");
    static inline const QString kSetAsideMessage =
        QStringLiteral("The saved answers of this test could not be read, so the test starts anew.");

    explicit AttemptJournal(ShowMessage showMessage);
    // Hands what is not yet written to the store, which saves it at exit.
    ~AttemptJournal() override;
    Q_DISABLE_COPY_MOVE(AttemptJournal)

    // Makes `test` the running attempt of the signed-in user and gives its
    // stored journal, when there is one that reads back. One that does not is
    // set aside with kSetAsideMessage, and the attempt starts anew. Ends the
    // attempt that ran before.
    [[nodiscard]] std::optional<TestAttemptJournal> begin(const TestTitleData& test);
    // Writes what the running attempt has not written yet and lets it go;
    // later changes are not kept until the next begin().
    void end();
    // The flags of the resumed journal when it holds `count` of them.
    [[nodiscard]] std::optional<QList<bool>> resumedAttempted(qsizetype count) const;
    // Where the resumed journal's countdown stood, when it was noted.
    [[nodiscard]] std::optional<ExamClockRecord> resumedClock() const;

    // The changes of the running attempt; ignored when none runs.
    void recordAnswer(const TestAnswerPaper& paper);
    void recordTimes(const TestAnswerPaper& paper);
    void recordAttempted(const QList<bool>& attempted);
    void recordSeed(qint64 seed);
    // Goes out like the question times: with the next write, or within
    // kTimesInterval.
    void recordClock(const ExamClockRecord& clock);
    // The submission's steps so far; the next commit() writes it like an
    // answer.
    void recordSubmission(const TestSubmissionRecord& submission);
    // Completes once everything recorded so far is in the file (true) or the
    // write failed (false). True at once when no attempt runs.
    [[nodiscard]] QCoro::Task<bool> commit();
    // The running attempt's submission, once begun.
    [[nodiscard]] std::optional<TestSubmissionRecord> submission() const;
    // Whether the running attempt is `test`'s.
    [[nodiscard]] bool isRunning(const TestTitleData& test) const;
    // The attempt is over: its stored journal goes, once what was written
    // before is in, and it runs no more. True when it is gone.
    [[nodiscard]] QCoro::Task<bool> discard();

private:
    [[nodiscard]] std::optional<TestAttemptJournal> readStored(const QString& key);
    void setAside(const QString& key, const char* problem);
    void countChange(bool answer);
    // A write within kTimesInterval, unless one is already due.
    void writeSoon();
    // The write that carries the changes of this turn, made at its end.
    [[nodiscard]] tk::Completer<bool>::Future nextWrite();
    void writeNow();
    void settle(bool saved, qint64 revision);
    static QCoro::Task<> awaitWrite(preferences::Persisted write, tk::Completer<bool> done,
                                    std::function<void(bool)> settle);

    ShowMessage m_showMessage;
    std::optional<QString> m_key;
    std::optional<TestAttemptJournal> m_record;
    // Nothing is written before the attempt's paper is known.
    bool m_hasPaper = false;
    std::optional<TestAttemptJournal> m_resumed;
    std::optional<tk::Completer<bool>> m_nextWrite;
    // The changes handed to the store so far, the last answer among them and
    // the last answer reported as not saved.
    qint64 m_written = 0;
    qint64 m_lastAnswer = 0;
    qint64 m_lastAnswerReported = 0;
    // Keeps the text of the questions an answer did not change.
    AttemptJournalWriter m_writer;
    std::unique_ptr<tk::Timer> m_timesTimer;
    // The receiver of the queued write, dropped with the journal.
    QObject m_context;
};
