#pragma once

#include "platform/preferences/change.h"
#include "platform/preferences/value_kind.h"
#include "toolkit/async/completer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace preferences {

class PreferencesDatabase;

// Completes once a write has reached the file (or failed to), with whether it
// did. co_await it to wait; drop it when the write only has to be applied.
using Persisted = tk::Completer<bool>::Future;

// Typed key-value preferences kept in one SQLite file.
//
// Opening loads every entry into memory; reads are served from there. A write
// changes the memory copy at once, so any read after it sees it, and then goes
// to the file in the background: the writes of one event-loop turn are saved
// together in one transaction, in the order they were made. When saving fails
// the memory copy keeps the new value for the rest of the session and the
// write's Persisted says false.
//
// Lists are values: a list read or written is a copy, so changing it later
// never changes the store. Closing (destroying) the store saves what is still
// pending. Use it on the thread that opened it, with an event loop running.
class PreferencesStore final {
public:
    // Opens, or creates, the file at `path` (its folder 0700, itself 0600).
    // Throws OpenError.
    [[nodiscard]] static std::unique_ptr<PreferencesStore> open(const QString& path);
    // The application's data folder plus a fixed file name.
    [[nodiscard]] static QString defaultPath();

    ~PreferencesStore();
    Q_DISABLE_COPY_MOVE(PreferencesStore)

    [[nodiscard]] bool contains(const QString& key) const;
    // Every key held, in no particular order.
    [[nodiscard]] QStringList keys() const;

    // None when the key is missing; KindError when it holds another kind.
    [[nodiscard]] std::optional<QString> text(const QString& key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString& key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> textList(const QString& key) const;

    // A write replaces the key's value whatever its kind was. There is no
    // absent value to write: a writer with nothing to store skips the write.
    Persisted setText(const QString& key, const QString& value);
    Persisted setBool(const QString& key, bool value);
    // Refuses what would silently convert to bool (a pointer, a number).
    template<typename T>
    Persisted setBool(const QString& key, T value) = delete;
    Persisted setInteger(const QString& key, qint64 value);
    Persisted setTextList(const QString& key, const QStringList& value);
    Persisted remove(const QString& key);
    Persisted clear();
    // Replaces every entry with `entries`, in their order (a key given twice
    // keeps its last value). The memory copy changes at once; the file changes
    // in the same transaction as the writes still pending before it, so it
    // holds either all the old entries or exactly the new ones, never a mix.
    Persisted replaceAll(const std::vector<SetEntry>& entries);

    // A batch holding a clear or a replaceAll whose save fails is not left
    // at that: what was cleared must not stay in the file. The memory copy
    // is saved whole in its place once more, and when that fails too, the
    // file is deleted and made again from the memory copy. The batch's
    // Persisted says whether the file ended up holding the memory copy.

private:
    PreferencesStore(std::unique_ptr<PreferencesDatabase> database, QHash<QString, Value> values);

    template<typename T>
    [[nodiscard]] std::optional<T> get(const QString& key, ValueKind kind) const;
    Persisted set(const QString& key, Value value);
    // One Persisted for all of `changes`, which are saved in one batch.
    Persisted enqueue(std::vector<Change> changes);
    void persistPending();
    // After a failed batch that cleared the file.
    [[nodiscard]] bool saveWholeCopy();

    std::unique_ptr<PreferencesDatabase> m_database;
    QHash<QString, Value> m_values;
    // The writes not yet saved, and one completer for each.
    std::vector<Change> m_pendingChanges;
    std::vector<tk::Completer<bool>> m_pendingPersisted;
    // The receiver of the queued save; a save still queued when the store goes
    // is dropped with it (the destructor has saved already).
    QObject m_context;
};

} // namespace preferences
