/*
 * Stores test attempt journals under keys chosen by the caller, moves unreadable ones out of the
 * way and gathers the stored ones so that they can outlive a wipe.
 */
#include "app/storage/local_repo.h"

#include "app/models/tests/test_attempt_journal.h"
#include "app/storage/attempt_journal_writer.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/preferences/preferences_error.h"

namespace keys = local_repo_keys;

std::optional<TestAttemptJournal> LocalRepo::getTestAttemptJournal(const QString& key) const
{
    return readRecord(key, &TestAttemptJournal::fromJson);
}

LocalRepo::Persisted LocalRepo::setTestAttemptJournal(const QString& key, const TestAttemptJournal& journal) const
{
    return writeRecord(key, journal);
}

// The writer supplies the text here, and it must be in the form TestAttemptJournal::fromJson
// reads, since getTestAttemptJournal does not know which overload wrote it.
LocalRepo::Persisted LocalRepo::setTestAttemptJournal(const QString& key, const TestAttemptJournal& journal,
                                                      AttemptJournalWriter& writer) const
{
    return writeText(key, writer.text(journal));
}

LocalRepo::Persisted LocalRepo::setAsideTestAttemptJournal(const QString& key) const
{
    std::optional<QString> stored;
    try {
        stored = readOptText(key);
    } catch (const preferences::KindError&) {
        // Not a journal at all: nothing of it is worth keeping.
    }
    // The copy is written before the original key is removed. A value of another kind leaves
    // `stored` empty, so it is removed without a copy.
    if (stored)
        (void)writeText(keys::unreadableTestAttemptJournal(key), *stored);
    return removeKey(key);
}

void LocalRepo::keepTestAttemptJournals(std::vector<preferences::SetEntry>& kept)
{
    const preferences::PreferencesStore& store = SharedStore::get();
    for (const QString& key : store.keys()) {
        if (!key.startsWith(keys::testAttemptJournalPrefix()))
            continue;
        // The try sits inside the loop so that one value of the wrong kind does not end the search
        // for the rest. Journals are taken as raw text, without parsing, so a damaged one is kept
        // too.
        try {
            if (const std::optional<QString> journal = store.text(key))
                kept.push_back({key, *journal});
        } catch (const preferences::KindError&) {
            // Left behind, as the wipe does with everything it cannot read.
        }
    }
}
