#pragma once

#include "platform/firebase/database/on_disconnect.h"
#include "platform/firebase/database/query.h"

#include <optional>

namespace firebase {

struct TransactionResult {
    // False when the handler gave up.
    bool committed = false;
    // The value stored when the transaction ended.
    DataSnapshot snapshot;
};

// Given the current value (null when there is none), the value to store, or
// nullopt to give up. Called again with the newer value whenever another
// write got in first, so it must not have side effects.
using TransactionHandler = std::function<std::optional<tk::Json>(const tk::Json& current)>;

// A location in one database. Paths are validated as they are made
// (DatabasePath), values before they are sent: an invalid one throws
// DatabaseException "invalid-path" or "invalid-value" and nothing is sent.
//
//     const DatabaseReference chats = database.reference("helpChats").child(userId).child("chats");
//     co_await chats.push().set(message);
//     auto newest = chats.orderByChild("postedAt").limitToLast(100).listen();
class DatabaseReference final : public Query {
public:
    DatabaseReference(std::shared_ptr<DatabaseBackend> backend, DatabasePath path);

    [[nodiscard]] DatabaseReference child(const QString& path) const;
    // nullopt at the root.
    [[nodiscard]] std::optional<DatabaseReference> parent() const;
    // The last key; a null QString at the root.
    [[nodiscard]] QString key() const { return m_path.key(); }
    [[nodiscard]] const DatabasePath& path() const { return m_path; }

    // A new child under a fresh push key (push_id_generator.h); nothing is
    // written until it is set.
    [[nodiscard]] DatabaseReference push() const;

    // Replaces the value; null removes it. Values may hold server values
    // (server_value.h).
    [[nodiscard]] QCoro::Task<> set(tk::Json value) const;
    // Writes several locations below this one in one step: `children` maps
    // relative paths ("a", "a/b") to values; other children stay as they are.
    // No path may lie below another one of the same update.
    [[nodiscard]] QCoro::Task<> update(tk::Json children) const;
    [[nodiscard]] QCoro::Task<> remove() const;
    // Read-modify-write as one step, by compare-and-set: the handler's value is
    // stored only if nothing else was written in between, otherwise it runs
    // again on the newer value. Fails with "max-retries" after 25 attempts.
    [[nodiscard]] QCoro::Task<TransactionResult> runTransaction(TransactionHandler handler) const;

    [[nodiscard]] OnDisconnect onDisconnect() const;
};

} // namespace firebase
