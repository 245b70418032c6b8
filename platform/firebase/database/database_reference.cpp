/*
 * Checks requests and passes them to the shared backend. set() and update() are plain functions
 * that return a task, so a bad value throws at the call, before anything is awaited;
 * runTransaction() starts a coroutine, whose failures appear when its task is awaited. The tasks
 * returned here hold their own pointer to the backend, so the reference may be destroyed while one
 * is running.
 */
#include "platform/firebase/database/database_reference.h"

#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/push_id_generator.h"
#include "platform/firebase/database/query_params.h"
#include "platform/firebase/database/value_rules.h"

#include <algorithm>

namespace firebase {
namespace {

constexpr int kMaxTransactionAttempts = 25;

const std::shared_ptr<const QueryParams>& defaultParams()
{
    static const auto params = std::make_shared<const QueryParams>();
    return params;
}

// Keeps the backend alive while `task` runs, whatever happens to the
// reference that started it.
QCoro::Task<> holding([[maybe_unused]] std::shared_ptr<DatabaseBackend> backend, QCoro::Task<> task)
{
    co_await std::move(task);
}

void validateUpdate(const DatabasePath& at, const tk::Json& children)
{
    if (!children.is_object())
        throw DatabaseException(QStringLiteral("invalid-value"), QStringLiteral("an update is an object of paths"));
    std::vector<DatabasePath> paths;
    for (const auto& [key, value] : children.items()) {
        // The key is read as a path, and an empty one throws here. The depth passed on counts from
        // the root: an update at "x" with the key "a/b" checks its value at depth 3.
        DatabasePath path = DatabasePath().child(QString::fromStdString(key));
        validateValue(value, at.keys().size() + path.keys().size());
        paths.push_back(std::move(path));
    }
    // contains() is also true of a path and itself, hence the inequality. Pairs are tried both
    // ways round, so "a" with "a/b" is refused whichever comes first, while "a/b" with "a/c"
    // passes.
    for (const DatabasePath& a : paths) {
        if (std::any_of(paths.begin(), paths.end(), [&a](const DatabasePath& b) { return !(a == b) && a.contains(b); }))
            throw DatabaseException(QStringLiteral("invalid-value"),
                                    QStringLiteral("an update may not write below a path it also writes"));
    }
}

QCoro::Task<TransactionResult> transact(std::shared_ptr<DatabaseBackend> backend, DatabasePath path,
                                        TransactionHandler handler)
{
    TaggedValue current = co_await backend->getTagged(path);
    for (int attempt = 0; attempt < kMaxTransactionAttempts; ++attempt) {
        // The handler sees the readable form, while `current` keeps the stored one for the result
        // if it gives up. A null answer is not giving up: it goes on to the write and removes the
        // value.
        const std::optional<tk::Json> next = handler(DataSnapshot(path.key(), current.value).value());
        if (!next)
            co_return TransactionResult{false, DataSnapshot(path.key(), std::move(current.value))};
        validateValue(*next, path.keys().size());
        ConditionalWrite write = co_await backend->setIfMatch(path, *next, current.etag);
        if (write.committed)
            co_return TransactionResult{true, DataSnapshot(path.key(), std::move(write.current.value))};
        // The refused write already brought the newer value and its tag, so the next round needs
        // no second getTagged().
        current = std::move(write.current);
    }
    throw DatabaseException(
        QStringLiteral("max-retries"),
        QStringLiteral("the transaction lost to other writes %1 times").arg(kMaxTransactionAttempts));
}

} // namespace

DatabaseReference::DatabaseReference(std::shared_ptr<DatabaseBackend> backend, DatabasePath path)
    : Query(std::move(backend), std::move(path), defaultParams())
{}

DatabaseReference DatabaseReference::child(const QString& path) const
{
    return DatabaseReference(m_backend, m_path.child(path));
}

std::optional<DatabaseReference> DatabaseReference::parent() const
{
    const std::optional<DatabasePath> parentPath = m_path.parent();
    if (!parentPath)
        return std::nullopt;
    return DatabaseReference(m_backend, *parentPath);
}

DatabaseReference DatabaseReference::push() const
{
    return child(PushIdGenerator::shared().next());
}

QCoro::Task<> DatabaseReference::set(tk::Json value) const
{
    validateValue(value, m_path.keys().size());
    return holding(m_backend, m_backend->set(m_path, std::move(value)));
}

QCoro::Task<> DatabaseReference::update(tk::Json children) const
{
    validateUpdate(m_path, children);
    return holding(m_backend, m_backend->update(m_path, std::move(children)));
}

QCoro::Task<> DatabaseReference::remove() const
{
    return holding(m_backend, m_backend->set(m_path, nullptr));
}

QCoro::Task<TransactionResult> DatabaseReference::runTransaction(TransactionHandler handler) const
{
    return transact(m_backend, m_path, std::move(handler));
}

OnDisconnect DatabaseReference::onDisconnect() const
{
    return OnDisconnect(m_backend, m_path);
}

} // namespace firebase
