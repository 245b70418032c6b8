/*
 * Hands a backend's snapshots and failures to receivers through the event loop. deliver() and
 * fail() only queue; emitValue() later drops repeats, stores the value, emits valueChanged and,
 * where wanted, derives the child signals from the difference to the value before. A slot may
 * delete the listener, so a QPointer is checked after each signal that more work follows.
 */
#include "platform/firebase/database/value_listener.h"

#include "toolkit/async/uncaught_error.h"

#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>

namespace firebase {

ValueListener::ValueListener() = default;
ValueListener::~ValueListener() = default;

void ValueListener::setFeed(std::unique_ptr<Feed> feed)
{
    m_feed = std::move(feed);
}

void ValueListener::deliver(DataSnapshot snapshot)
{
    // Queued with this object as context: nothing arrives after it is gone,
    // and a receiver may delete it from a slot without the backend noticing.
    // What a receiver throws goes to the uncaught-error handler.
    QMetaObject::invokeMethod(
        this, [this, snapshot = std::move(snapshot)] { tk::guarded([&] { emitValue(snapshot); }); },
        Qt::QueuedConnection);
}

void ValueListener::fail(DatabaseException error)
{
    QMetaObject::invokeMethod(
        this, [this, error = std::move(error)] { tk::guarded([&] { Q_EMIT failed(error); }); }, Qt::QueuedConnection);
}

void ValueListener::emitValue(const DataSnapshot& snapshot)
{
    // Before the first delivery m_current is unset and equals no snapshot, so even an empty first
    // value is announced.
    if (m_current == snapshot)
        return;
    // Copied before m_current is overwritten. On the first delivery it is an empty snapshot, so
    // every child counts as added.
    const DataSnapshot before = m_current.value_or(DataSnapshot());
    m_current = snapshot;
    const QPointer<ValueListener> self(this);
    Q_EMIT valueChanged(snapshot);
    // Asked after valueChanged, so a child signal connected in that slot still gets this change.
    if (self && wantsChildEvents())
        emitChildEvents(before, snapshot);
}

bool ValueListener::wantsChildEvents() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ValueListener::childAdded)) ||
           isSignalConnected(QMetaMethod::fromSignal(&ValueListener::childChanged)) ||
           isSignalConnected(QMetaMethod::fromSignal(&ValueListener::childRemoved));
}

// From a=1, b=2, c=3 to b=2, c=4, d=5 this emits childRemoved(a), childAdded(d) after "c", then
// childChanged(c) after "b". A child that only moved in the order emits nothing.
void ValueListener::emitChildEvents(const DataSnapshot& before, const DataSnapshot& after)
{
    const std::vector<DataSnapshot> old = before.children();
    const std::vector<DataSnapshot> now = after.children();
    QHash<QString, const DataSnapshot*> oldByKey;
    for (const DataSnapshot& child : old)
        oldByKey.insert(child.key(), &child);
    QSet<QString> stillThere;
    for (const DataSnapshot& child : now)
        stillThere.insert(child.key());

    const QPointer<ValueListener> self(this);
    for (const DataSnapshot& child : old) {
        if (!stillThere.contains(child.key())) {
            Q_EMIT childRemoved(child);
            if (!self)
                return;
        }
    }
    QString previousKey;
    // Held back until all additions are out. The pointers refer to elements of `now`, which must
    // not be modified meanwhile.
    std::vector<std::pair<const DataSnapshot*, QString>> changed;
    for (const DataSnapshot& child : now) {
        const DataSnapshot* earlier = oldByKey.value(child.key());
        if (!earlier) {
            Q_EMIT childAdded(child, previousKey);
            if (!self)
                return;
        } else if (!(earlier->stored() == child.stored())) {
            changed.emplace_back(&child, previousKey);
        }
        // Advances past unchanged children too, since they can be the neighbour a later child is
        // placed after.
        previousKey = child.key();
    }
    for (const auto& [child, previous] : changed) {
        Q_EMIT childChanged(*child, previous);
        if (!self)
            return;
    }
}

} // namespace firebase
