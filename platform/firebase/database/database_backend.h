#pragma once

#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/database_path.h"
#include "platform/firebase/database/query_params.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <memory>

namespace firebase {

class ValueListener;

struct QuerySpec {
    DatabasePath path;
    QueryParams params;

    bool operator==(const QuerySpec&) const = default;
};

// A stored value with its content tag, for compare-and-set.
struct TaggedValue {
    // Stored form.
    tk::Json value;
    QByteArray etag;
};

struct ConditionalWrite {
    bool committed = false;
    // What is stored now: the value written, or, when another write came
    // first, that write's value and tag to try again from.
    TaggedValue current;
};

// Where a database's data lives. References validate paths and values before
// they reach a backend, so a backend only sees well-formed requests.
class DatabaseBackend {
public:
    virtual ~DatabaseBackend() = default;

    // One fetch from where the data lives.
    [[nodiscard]] virtual QCoro::Task<DataSnapshot> get(QuerySpec query) = 0;
    // The first value a listener would get, which may come from a local copy.
    [[nodiscard]] virtual QCoro::Task<DataSnapshot> firstValue(QuerySpec query) = 0;
    // `value` may hold server-value placeholders; null removes.
    [[nodiscard]] virtual QCoro::Task<> set(DatabasePath path, tk::Json value) = 0;
    // `children` maps paths relative to `path` ("a/b") to values, written in
    // one step.
    [[nodiscard]] virtual QCoro::Task<> update(DatabasePath path, tk::Json children) = 0;
    [[nodiscard]] virtual QCoro::Task<TaggedValue> getTagged(DatabasePath path) = 0;
    // Writes `value` only while the stored value still has `etag`.
    [[nodiscard]] virtual QCoro::Task<ConditionalWrite> setIfMatch(DatabasePath path, tk::Json value,
                                                                   QByteArray etag) = 0;
    [[nodiscard]] virtual std::unique_ptr<ValueListener> listen(QuerySpec query) = 0;

    // Removals to make when this client's connection ends.
    virtual void addRemovalOnDisconnect(const DatabasePath& path) = 0;
    virtual void cancelRemovalOnDisconnect(const DatabasePath& path) = 0;
    // Ends the connection: the registered removals are made.
    [[nodiscard]] virtual QCoro::Task<> closeConnection() = 0;
};

} // namespace firebase
