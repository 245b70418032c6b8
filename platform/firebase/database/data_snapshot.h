#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <memory>
#include <vector>

namespace firebase {

// The value at a location (or what a query selected there) at one moment.
// Cheap to copy: copies and child snapshots share one immutable tree.
class DataSnapshot final {
public:
    // Nothing, at the root.
    DataSnapshot();
    // `stored` is in stored form (see TreeNode::toJson), its members in the
    // order children() should give them.
    DataSnapshot(QString key, tk::Json stored);

    // The location's last key; a null QString at the root.
    [[nodiscard]] const QString& key() const { return m_key; }
    [[nodiscard]] bool exists() const;
    // As the database hands values out: null when absent, lists for objects
    // keyed "0", "1", ... that are more than half full (readable_value.h).
    [[nodiscard]] tk::Json value() const;
    // In the query's order; below the queried location, in key order.
    [[nodiscard]] std::vector<DataSnapshot> children() const;
    [[nodiscard]] qsizetype childrenCount() const;
    // The snapshot of `path` ("a/b") below this one; absent when not there.
    // Throws DatabaseException "invalid-path" for a malformed path.
    [[nodiscard]] DataSnapshot child(const QString& path) const;
    [[nodiscard]] bool hasChild(const QString& path) const;

    // The value in stored form, for the database's own code.
    [[nodiscard]] const tk::Json& stored() const { return *m_stored; }

    // Same key, same value, same order of children.
    [[nodiscard]] bool operator==(const DataSnapshot& other) const;

private:
    DataSnapshot(QString key, std::shared_ptr<const tk::Json> stored);

    QString m_key;
    std::shared_ptr<const tk::Json> m_stored;
};

} // namespace firebase
