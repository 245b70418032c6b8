/*
 * Keeps the data as one TreeNode and serves requests from it. An operation that returns a task
 * first waits in nextTurn() and then works without another suspension, so on one thread it is a
 * single step to the others; listen() and the disconnect registrations act at once. Changes go
 * through write(), which also updates the listeners. m_feeds holds plain pointers to feeds that
 * the listeners own, and a feed takes itself off that list when it is destroyed.
 */
#include "platform/firebase/database/memory/in_memory_backend.h"

#include "platform/firebase/database/query_evaluator.h"
#include "platform/firebase/database/value_listener.h"
#include "platform/firebase/database/value_rules.h"

#include "toolkit/async/completer.h"
#include "toolkit/time/clock.h"

#include <QPointer>

#include <algorithm>

namespace firebase {

class InMemoryBackend::Feed final : public ValueListener::Feed {
public:
    Feed(InMemoryBackend& backend, QuerySpec query, ValueListener& listener)
        : m_backend(&backend), m_query(std::move(query)), m_listener(listener)
    {}

    // A listener may outlive the backend; the QPointer is null by then, and there is no list left
    // to leave.
    ~Feed() override
    {
        if (m_backend)
            m_backend->forget(this);
    }

    [[nodiscard]] const QuerySpec& query() const { return m_query; }
    [[nodiscard]] ValueListener& listener() const { return m_listener; }

private:
    QPointer<InMemoryBackend> m_backend;
    QuerySpec m_query;
    ValueListener& m_listener;
};

InMemoryBackend::InMemoryBackend() = default;
InMemoryBackend::~InMemoryBackend() = default;

QCoro::Task<> InMemoryBackend::nextTurn()
{
    tk::Completer<> turn;
    // Dropped with this object, which leaves the caller waiting for good
    // rather than resuming into a destroyed backend.
    QMetaObject::invokeMethod(
        this, [turn]() mutable { turn.complete(); }, Qt::QueuedConnection);
    co_await turn.future();
}

QCoro::Task<DataSnapshot> InMemoryBackend::get(QuerySpec query)
{
    co_await nextTurn();
    co_return snapshotOf(query);
}

QCoro::Task<DataSnapshot> InMemoryBackend::firstValue(QuerySpec query)
{
    return get(std::move(query));
}

QCoro::Task<> InMemoryBackend::set(DatabasePath path, tk::Json value)
{
    co_await nextTurn();
    write({{std::move(path), std::move(value)}});
}

QCoro::Task<> InMemoryBackend::update(DatabasePath path, tk::Json children)
{
    co_await nextTurn();
    std::vector<Write> writes;
    for (auto& [key, value] : children.items())
        writes.emplace_back(path.child(QString::fromStdString(key)), std::move(value));
    write(writes);
}

QCoro::Task<TaggedValue> InMemoryBackend::getTagged(DatabasePath path)
{
    co_await nextTurn();
    co_return taggedAt(path);
}

QCoro::Task<ConditionalWrite> InMemoryBackend::setIfMatch(DatabasePath path, tk::Json value, QByteArray etag)
{
    co_await nextTurn();
    // Nothing is awaited between reading the tag and writing, so no other write can slip in. Tags
    // come from content, so a value that was changed and then changed back still matches.
    TaggedValue current = taggedAt(path);
    if (current.etag != etag)
        co_return ConditionalWrite{false, std::move(current)};
    write({{path, std::move(value)}});
    // Read back rather than echoed, as placeholders in the value have been resolved by now.
    co_return ConditionalWrite{true, taggedAt(path)};
}

std::unique_ptr<ValueListener> InMemoryBackend::listen(QuerySpec query)
{
    auto listener = std::make_unique<ValueListener>();
    auto feed = std::make_unique<Feed>(*this, std::move(query), *listener);
    // Should the first delivery throw, the feed's destructor takes this pointer off the list
    // again.
    m_feeds.push_back(feed.get());
    listener->deliver(snapshotOf(feed->query()));
    listener->setFeed(std::move(feed));
    return listener;
}

void InMemoryBackend::addRemovalOnDisconnect(const DatabasePath& path)
{
    if (std::find(m_removals.begin(), m_removals.end(), path) == m_removals.end())
        m_removals.push_back(path);
}

void InMemoryBackend::cancelRemovalOnDisconnect(const DatabasePath& path)
{
    // Cancelling "a" also drops a removal at "a/b", but one at the root stays.
    std::erase_if(m_removals, [&path](const DatabasePath& removal) { return path.contains(removal); });
}

QCoro::Task<> InMemoryBackend::closeConnection()
{
    co_await nextTurn();
    std::vector<Write> writes;
    // Taking the list leaves it empty, so a second close does not remove data written since.
    for (DatabasePath& path : std::exchange(m_removals, {}))
        writes.emplace_back(std::move(path), nullptr);
    write(writes);
}

DataSnapshot InMemoryBackend::snapshotOf(const QuerySpec& query) const
{
    const TreeNode* node = m_root.find(query.path);
    return DataSnapshot(query.path.key(), node ? evaluateQuery(*node, query.params) : tk::Json());
}

TaggedValue InMemoryBackend::taggedAt(const DatabasePath& path) const
{
    const TreeNode* node = m_root.find(path);
    // An absent value gets the hash of an empty node as its tag, so a conditional write can
    // require that the location is still empty.
    const TreeNode nothing;
    return {node ? node->toJson() : tk::Json(), (node ? *node : nothing).hash()};
}

void InMemoryBackend::write(const std::vector<Write>& writes)
{
    const qint64 now = tk::now().toMSecsSinceEpoch();
    std::vector<std::pair<DatabasePath, TreeNode>> resolved;
    resolved.reserve(writes.size());
    // Everything is resolved before anything is stored, and with one time, so no write of a step
    // sees another's result.
    for (const auto& [path, value] : writes)
        resolved.emplace_back(path, TreeNode::fromJson(resolveServerValues(value, m_root.find(path), now)));
    for (auto& [path, node] : resolved)
        m_root.set(path, std::move(node));
    for (const Feed* feed : m_feeds) {
        const DatabasePath& listened = feed->query().path;
        // A listener at "a/b" is touched by writes at "a" and at "a/b/c", but not at "a/c".
        // However many writes match, it gets one snapshot, taken after all of them.
        const bool touched = std::any_of(writes.begin(), writes.end(), [&listened](const Write& write) {
            return listened.contains(write.first) || write.first.contains(listened);
        });
        if (touched)
            feed->listener().deliver(snapshotOf(feed->query()));
    }
}

void InMemoryBackend::forget(const Feed* feed)
{
    std::erase(m_feeds, feed);
}

} // namespace firebase
