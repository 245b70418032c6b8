#pragma once

#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/tree_node.h"

#include <QObject>

#include <utility>
#include <vector>

namespace firebase {

// A database that lives in this process, with the real one's semantics: the
// stored form of values, the order of mixed values, queries, server values
// (the time from tk::clock()), compare-and-set by content tag, and change
// events to listeners. Every operation completes on a later turn of the event
// loop, as a remote one would, so concurrent callers interleave as they would
// against the server.
class InMemoryBackend final : public QObject, public DatabaseBackend {
public:
    InMemoryBackend();
    ~InMemoryBackend() override;
    Q_DISABLE_COPY_MOVE(InMemoryBackend)

    [[nodiscard]] QCoro::Task<DataSnapshot> get(QuerySpec query) override;
    [[nodiscard]] QCoro::Task<DataSnapshot> firstValue(QuerySpec query) override;
    [[nodiscard]] QCoro::Task<> set(DatabasePath path, tk::Json value) override;
    [[nodiscard]] QCoro::Task<> update(DatabasePath path, tk::Json children) override;
    [[nodiscard]] QCoro::Task<TaggedValue> getTagged(DatabasePath path) override;
    [[nodiscard]] QCoro::Task<ConditionalWrite> setIfMatch(DatabasePath path, tk::Json value, QByteArray etag) override;
    [[nodiscard]] std::unique_ptr<ValueListener> listen(QuerySpec query) override;

    void addRemovalOnDisconnect(const DatabasePath& path) override;
    void cancelRemovalOnDisconnect(const DatabasePath& path) override;
    // Makes the registered removals; listeners go on, as other clients'
    // would.
    [[nodiscard]] QCoro::Task<> closeConnection() override;

private:
    class Feed;
    using Write = std::pair<DatabasePath, tk::Json>;

    [[nodiscard]] QCoro::Task<> nextTurn();
    [[nodiscard]] DataSnapshot snapshotOf(const QuerySpec& query) const;
    [[nodiscard]] TaggedValue taggedAt(const DatabasePath& path) const;
    // The writes of one step: placeholders resolve against the state before it.
    void write(const std::vector<Write>& writes);
    void forget(const Feed* feed);

    TreeNode m_root;
    std::vector<Feed*> m_feeds;
    std::vector<DatabasePath> m_removals;
};

} // namespace firebase
