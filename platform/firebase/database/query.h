#pragma once

#include "platform/firebase/common/firebase_exception.h"
#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/database_path.h"

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace firebase {

class DatabaseBackend;
class DatabaseReference;
class ValueListener;
struct QueryParams;

// A location with an order, cursors and a limit on its children. Built step by
// step, each step a new Query; a combination the database refuses (two orders,
// a cursor set twice, a non-text cursor in key order, a limit below 1) throws
// DatabaseException "invalid-query" at that step.
class Query {
public:
    [[nodiscard]] Query orderByChild(const QString& path) const;
    [[nodiscard]] Query orderByKey() const;
    [[nodiscard]] Query orderByValue() const;
    // Cursors take null, a boolean, a number or a text; `key` breaks ties
    // among children with that value (not allowed when ordered by key).
    [[nodiscard]] Query startAt(const tk::Json& value, const std::optional<QString>& key = std::nullopt) const;
    [[nodiscard]] Query endAt(const tk::Json& value, const std::optional<QString>& key = std::nullopt) const;
    [[nodiscard]] Query equalTo(const tk::Json& value, const std::optional<QString>& key = std::nullopt) const;
    [[nodiscard]] Query limitToFirst(int count) const;
    [[nodiscard]] Query limitToLast(int count) const;

    // One fetch from the database.
    [[nodiscard]] QCoro::Task<DataSnapshot> get() const;
    // The first value a listener would see; may be answered from a stream
    // already open on the same query.
    [[nodiscard]] QCoro::Task<DataSnapshot> once() const;
    // The live value; stops when the listener is destroyed.
    [[nodiscard]] std::unique_ptr<ValueListener> listen() const;
    // The same, with callbacks that run while the listener lives.
    [[nodiscard]] std::unique_ptr<ValueListener>
    listen(std::function<void(const DataSnapshot&)> onValue,
           std::function<void(const DatabaseException&)> onError = {}) const;

    // The location, without the query.
    [[nodiscard]] DatabaseReference ref() const;

protected:
    Query(std::shared_ptr<DatabaseBackend> backend, DatabasePath path, std::shared_ptr<const QueryParams> params);

    std::shared_ptr<DatabaseBackend> m_backend;
    DatabasePath m_path;
    // Never null; shared between queries until one of them changes.
    std::shared_ptr<const QueryParams> m_params;

private:
    [[nodiscard]] Query with(const std::function<void(QueryParams&)>& change) const;
};

} // namespace firebase
