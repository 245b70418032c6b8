#pragma once

#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/data_snapshot.h"

#include <QObject>

#include <memory>
#include <optional>

namespace firebase {

// The live value of a location or query. valueChanged comes first with the
// whole current value, then again after every change, always on a later turn
// of the event loop than the change, so a receiver connected right after
// Query::listen() misses nothing. Destroying the listener stops it.
//
// The child signals describe the same changes child by child (only computed
// while something is connected to them): removals first, then additions, then
// changes; `previousKey` names the child before it in the query's order (null
// for the first).
class ValueListener final : public QObject {
    Q_OBJECT

public:
    // What a backend runs to feed one listener; the listener owns it, so it
    // ends with the listener.
    class Feed {
    public:
        virtual ~Feed() = default;
    };

    ValueListener();
    ~ValueListener() override;
    Q_DISABLE_COPY_MOVE(ValueListener)

    // The value last handed to receivers, if any.
    [[nodiscard]] const std::optional<DataSnapshot>& current() const { return m_current; }

    // For backends.
    void setFeed(std::unique_ptr<Feed> feed);
    // Queues `snapshot` for receivers; dropped when it equals the value they
    // had last.
    void deliver(DataSnapshot snapshot);
    // Queues a failure; the backend sends nothing more after it.
    void fail(DatabaseException error);

Q_SIGNALS:
    void valueChanged(const firebase::DataSnapshot& snapshot);
    void childAdded(const firebase::DataSnapshot& child, const QString& previousKey);
    void childChanged(const firebase::DataSnapshot& child, const QString& previousKey);
    void childRemoved(const firebase::DataSnapshot& child);
    void failed(const firebase::DatabaseException& error);

private:
    void emitValue(const DataSnapshot& snapshot);
    [[nodiscard]] bool wantsChildEvents() const;
    void emitChildEvents(const DataSnapshot& before, const DataSnapshot& after);

    std::unique_ptr<Feed> m_feed;
    std::optional<DataSnapshot> m_current;
};

} // namespace firebase
