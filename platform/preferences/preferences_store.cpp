/*
 * Answers reads from the hash loaded at opening and turns writes into batches for the database. A
 * write changes m_values first, then enqueue() adds its changes and a completer to the pending
 * lists and, for the first of a batch, queues persistPending() on the event loop. persistPending()
 * takes both lists, applies the changes in one transaction and completes the waiters with the
 * result. A failed batch that held a clear goes on to saveWholeCopy(), which relies on m_values
 * already reflecting that batch.
 */
#include "platform/preferences/preferences_store.h"

#include "platform/preferences/preferences_database.h"
#include "platform/preferences/preferences_error.h"
#include "toolkit/async/uncaught_error.h"

#include <QMetaObject>
#include <QStandardPaths>

#include <QtDebug>

#include <algorithm>
#include <iterator>
#include <utility>

namespace preferences {

std::unique_ptr<PreferencesStore> PreferencesStore::open(const QString& path)
{
    std::unique_ptr<PreferencesDatabase> database = PreferencesDatabase::open(path);
    // Loaded before the store exists, so a row that cannot be read makes open() throw and no store
    // is made.
    QHash<QString, Value> values = database->loadAll();
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(database), std::move(values)));
}

QString PreferencesStore::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a writable location the result stays empty; adding the file name to an empty folder
    // would point at the root directory.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/preferences.sqlite");
}

PreferencesStore::PreferencesStore(std::unique_ptr<PreferencesDatabase> database, QHash<QString, Value> values)
    : m_database(std::move(database)), m_values(std::move(values))
{}

PreferencesStore::~PreferencesStore()
{
    // Saves within the destructor, as the queued call is dropped with m_context. Waiters are
    // completed here too, while the members still exist.
    persistPending();
}

bool PreferencesStore::contains(const QString& key) const
{
    return m_values.contains(key);
}

QStringList PreferencesStore::keys() const
{
    return m_values.keys();
}

template<typename T>
std::optional<T> PreferencesStore::get(const QString& key, ValueKind kind) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend()) {
        return std::nullopt;
    }
    // The check rests on T alone; `kind` just words the error, so callers must pass the kind that
    // matches T.
    if (const T* value = std::get_if<T>(&*found)) {
        return *value;
    }
    throw KindError(key, kind, kindOf(*found));
}

std::optional<QString> PreferencesStore::text(const QString& key) const
{
    return get<QString>(key, ValueKind::Text);
}

std::optional<bool> PreferencesStore::boolean(const QString& key) const
{
    return get<bool>(key, ValueKind::Bool);
}

std::optional<qint64> PreferencesStore::integer(const QString& key) const
{
    return get<qint64>(key, ValueKind::Integer);
}

std::optional<QStringList> PreferencesStore::textList(const QString& key) const
{
    return get<QStringList>(key, ValueKind::TextList);
}

Persisted PreferencesStore::setText(const QString& key, const QString& value)
{
    return set(key, value);
}

Persisted PreferencesStore::setBool(const QString& key, bool value)
{
    return set(key, value);
}

Persisted PreferencesStore::setInteger(const QString& key, qint64 value)
{
    return set(key, value);
}

Persisted PreferencesStore::setTextList(const QString& key, const QStringList& value)
{
    return set(key, value);
}

Persisted PreferencesStore::remove(const QString& key)
{
    // A missing key still queues a removal, so the caller gets a Persisted either way.
    m_values.remove(key);
    return enqueue({RemoveEntry{key}});
}

Persisted PreferencesStore::clear()
{
    m_values.clear();
    return enqueue({RemoveAllEntries{}});
}

Persisted PreferencesStore::replaceAll(const std::vector<SetEntry>& entries)
{
    m_values.clear();
    std::vector<Change> changes;
    changes.reserve(entries.size() + 1);
    changes.emplace_back(RemoveAllEntries{});
    for (const SetEntry& entry : entries) {
        m_values.insert(entry.key, entry.value);
        changes.emplace_back(entry);
    }
    return enqueue(std::move(changes));
}

Persisted PreferencesStore::set(const QString& key, Value value)
{
    // Copied here, because the next line moves `value` away.
    m_values.insert(key, value);
    return enqueue({SetEntry{key, std::move(value)}});
}

Persisted PreferencesStore::enqueue(std::vector<Change> changes)
{
    // An empty list means no save is queued yet. Three setText() calls in one turn queue one save,
    // holding three changes and three completers.
    if (m_pendingChanges.empty()) {
        QMetaObject::invokeMethod(
            &m_context, [this] { tk::guarded([this] { persistPending(); }); }, Qt::QueuedConnection);
    }
    // The database applies a batch in one transaction, so changes that go
    // into it together reach the file together or not at all.
    std::move(changes.begin(), changes.end(), std::back_inserter(m_pendingChanges));
    // One completer per call, not per change: replaceAll() with two entries adds three changes but
    // one completer.
    return m_pendingPersisted.emplace_back().future();
}

void PreferencesStore::persistPending()
{
    if (m_pendingChanges.empty()) {
        return;
    }
    // Taken out first: the waiters resumed below may write again, which starts
    // the next batch, or even close the store.
    const std::vector<Change> changes = std::exchange(m_pendingChanges, {});
    std::vector<tk::Completer<bool>> persisted = std::exchange(m_pendingPersisted, {});
    const bool clears = std::any_of(changes.cbegin(), changes.cend(), [](const Change& change) {
        return std::holds_alternative<RemoveAllEntries>(change);
    });
    // A failed batch without a clear is not tried again: its changes are dropped from the queue
    // and its waiters get false.
    const bool saved = m_database->apply(changes) || (clears && saveWholeCopy());
    for (tk::Completer<bool>& write : persisted) {
        write.complete(saved);
    }
}

} // namespace preferences

namespace preferences {

// Builds a batch that does not depend on what the file holds: after clear() and one setText() it
// is a removal of everything, then that one entry.
bool PreferencesStore::saveWholeCopy()
{
    std::vector<Change> whole;
    whole.reserve(std::size_t(m_values.size()) + 1);
    whole.emplace_back(RemoveAllEntries{});
    for (auto entry = m_values.cbegin(); entry != m_values.cend(); ++entry)
        whole.emplace_back(SetEntry{entry.key(), entry.value()});
    if (m_database->apply(whole))
        return true;
    qWarning("Preferences: a cleared store could not be saved; its file is made again");
    // The same batch fits the new file, where its leading removal finds nothing to remove.
    return m_database->replaceFile() && m_database->apply(whole);
}

} // namespace preferences
