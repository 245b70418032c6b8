#include "app/blocs/test_series/attempt_journal/attempt_journal.h"

#include "app/models/tests/test_title_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "platform/preferences/preferences_error.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

#include <QMetaObject>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// A test-maker paper has no id of its own: its user has one slot for it.
QString journalKeyOf(const TestTitleData& test)
{
    const std::optional<QString> testId =
        test.fromTestMaker ? std::nullopt : std::optional<QString>(tk::dartText(test.id));
    return local_repo_keys::testAttemptJournal(LocalRepo().getUserId(), testId);
}

} // namespace

AttemptJournal::AttemptJournal(ShowMessage showMessage)
    : tk::Cubit<AttemptJournalState>(AttemptJournalState{}), m_showMessage(std::move(showMessage))
{}

AttemptJournal::~AttemptJournal()
{
    end();
}

std::optional<TestAttemptJournal> AttemptJournal::begin(const TestTitleData& test)
{
    end();
    std::optional<TestAttemptJournal> stored;
    try {
        m_key = journalKeyOf(test);
        stored = readStored(*m_key);
    } catch (const preferences::OpenError& error) {
        // Without a store nothing is resumed, and every write of the attempt
        // fails and says so.
        qWarning().noquote() << "Test attempt journal not read:" << error.what();
        m_key = QString();
    }
    m_record = stored.value_or(TestAttemptJournal{});
    m_hasPaper = stored.has_value();
    m_resumed = stored;
    return stored;
}

std::optional<TestAttemptJournal> AttemptJournal::readStored(const QString& key)
{
    try {
        return LocalRepo().getTestAttemptJournal(key);
    } catch (const tk::FormatError& error) {
        setAside(key, error.what());
    } catch (const preferences::KindError& error) {
        setAside(key, error.what());
    }
    return std::nullopt;
}

void AttemptJournal::setAside(const QString& key, const char* problem)
{
    qWarning().noquote() << "Test attempt journal set aside:" << problem;
    (void)LocalRepo().setAsideTestAttemptJournal(key);
    m_showMessage(kSetAsideMessage);
}

void AttemptJournal::end()
{
    if (m_key && (m_nextWrite || state().recorded > m_written))
        writeNow();
    m_key.reset();
    m_record.reset();
    m_hasPaper = false;
    m_resumed.reset();
    m_timesTimer.reset();
}

std::optional<QList<bool>> AttemptJournal::resumedAttempted(qsizetype count) const
{
    if (!m_resumed || m_resumed->attempted.size() != count)
        return std::nullopt;
    return m_resumed->attempted;
}

std::optional<ExamClockRecord> AttemptJournal::resumedClock() const
{
    return m_resumed ? m_resumed->clock : std::nullopt;
}

void AttemptJournal::recordAnswer(const TestAnswerPaper& paper)
{
    if (!m_record)
        return;
    m_record->paper = paper;
    m_hasPaper = true;
    countChange(true);
}

void AttemptJournal::recordTimes(const TestAnswerPaper& paper)
{
    if (!m_record)
        return;
    m_record->paper = paper;
    m_hasPaper = true;
    countChange(false);
    writeSoon();
}

void AttemptJournal::recordClock(const ExamClockRecord& clock)
{
    if (!m_record)
        return;
    m_record->clock = clock;
    countChange(false);
    writeSoon();
}

void AttemptJournal::writeSoon()
{
    if (m_timesTimer && m_timesTimer->isActive())
        return;
    m_timesTimer = tk::singleShot(kTimesInterval, [this] {
        if (m_key && state().recorded > m_written)
            (void)nextWrite();
    });
}

void AttemptJournal::recordAttempted(const QList<bool>& attempted)
{
    if (!m_record)
        return;
    m_record->attempted = attempted;
    countChange(true);
}

void AttemptJournal::recordSubmission(const TestSubmissionRecord& submission)
{
    if (!m_record)
        return;
    m_record->submission = submission;
    m_hasPaper = true;
    countChange(true);
}

std::optional<TestSubmissionRecord> AttemptJournal::submission() const
{
    return m_record ? m_record->submission : std::nullopt;
}

bool AttemptJournal::isRunning(const TestTitleData& test) const
{
    return m_key && !m_key->isEmpty() && *m_key == journalKeyOf(test);
}

QCoro::Task<bool> AttemptJournal::discard()
{
    const std::optional<QString> key = m_key;
    end();
    if (!key || key->isEmpty())
        co_return true;
    // The store writes one key's changes in their order, so what end()
    // handed it lands before the removal.
    co_return co_await LocalRepo::removeKey(*key);
}

void AttemptJournal::recordSeed(qint64 seed)
{
    if (!m_record)
        return;
    m_record->seed = seed;
    countChange(false);
}

// Changes made before the attempt's paper is known are kept in the record
// but not counted: nothing is written for them, and they go with the paper.
void AttemptJournal::countChange(bool answer)
{
    if (!m_hasPaper)
        return;
    AttemptJournalState next = state();
    ++next.recorded;
    emit(next);
    if (answer)
        m_lastAnswer = next.recorded;
}

QCoro::Task<bool> AttemptJournal::commit()
{
    if (!m_key)
        co_return true;
    co_return co_await nextWrite();
}

tk::Completer<bool>::Future AttemptJournal::nextWrite()
{
    if (!m_nextWrite) {
        m_nextWrite.emplace();
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                // end() may have written it already.
                if (m_nextWrite)
                    tk::guarded([this] { writeNow(); });
            },
            Qt::QueuedConnection);
    }
    return m_nextWrite->future();
}

// Serialises the record as it is now, so one write carries every change made
// since the last.
void AttemptJournal::writeNow()
{
    tk::Completer<bool> done = m_nextWrite.value_or(tk::Completer<bool>());
    m_nextWrite.reset();
    // Flags or a seed without a paper (a start that failed) are not worth
    // keeping on their own.
    if (!m_key || !m_hasPaper) {
        done.complete(true);
        return;
    }
    const qint64 revision = state().recorded;
    m_written = revision;
    auto settleThis = [this, emit = emitter(), revision](bool saved) {
        if (!emit.isDone())
            settle(saved, revision);
    };
    try {
        tk::detach(awaitWrite(LocalRepo().setTestAttemptJournal(*m_key, *m_record, m_writer), std::move(done),
                              std::move(settleThis)));
    } catch (const std::exception& error) {
        // The store could not be opened.
        qWarning().noquote() << "Test attempt journal not saved:" << error.what();
        settleThis(false);
        done.complete(false);
    }
}

QCoro::Task<> AttemptJournal::awaitWrite(preferences::Persisted write, tk::Completer<bool> done,
                                         std::function<void(bool)> settle)
{
    const bool saved = co_await write;
    settle(saved);
    done.complete(saved);
}

void AttemptJournal::settle(bool saved, qint64 revision)
{
    AttemptJournalState next = state();
    if (saved) {
        next.saved = std::max(next.saved, revision);
        next.notSaved = false;
    } else {
        // Once for each answer not saved, not for every retry that carries it.
        if (m_lastAnswer > next.saved && m_lastAnswer > m_lastAnswerReported) {
            m_lastAnswerReported = m_lastAnswer;
            m_showMessage(kNotSavedMessage);
        }
        next.notSaved = true;
    }
    emit(next);
}
