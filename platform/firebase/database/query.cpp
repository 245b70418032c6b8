/*
 * Builds database queries step by step and passes the finished ones to the backend. A step goes
 * through with(), which copies the shared parameters, lets a small helper change the copy, checks
 * it and wraps it in a new Query, so earlier queries keep their meaning. The helpers throw on a
 * repeated order, cursor or limit, before the backend is involved. get(), once() and listen() then
 * pair the path with a copy of the parameters and hand both on.
 */
#include "platform/firebase/database/query.h"

#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/query_params.h"
#include "platform/firebase/database/value_listener.h"

namespace firebase {
namespace {

[[noreturn]] void invalidQuery(const QString& why)
{
    throw DatabaseException(QStringLiteral("invalid-query"), why);
}

// orderBy alone cannot tell a chosen key order from the default one, so the separate flag is what
// catches a second choice, even of the same order.
void chooseOrder(QueryParams& params, OrderBy order)
{
    if (params.orderChosen)
        invalidQuery(QStringLiteral("a query has one order"));
    params.orderBy = order;
    params.orderChosen = true;
}

bool isCursorValue(const tk::Json& value)
{
    return value.is_null() || value.is_boolean() || value.is_number() || value.is_string();
}

QueryBound boundOf(const tk::Json& value, const std::optional<QString>& key)
{
    if (!isCursorValue(value))
        invalidQuery(QStringLiteral("a cursor is null, a boolean, a number or a text"));
    if (key) {
        if (const QString problem = DatabasePath::keyProblem(*key); !problem.isEmpty())
            invalidQuery(problem);
    }
    return {value, key};
}

void setCursor(std::optional<QueryBound>& cursor, QueryBound bound)
{
    if (cursor)
        invalidQuery(QStringLiteral("a query has one start and one end"));
    cursor = std::move(bound);
}

// What only shows once both the order and the cursors are known.
void checkKeyOrder(const QueryParams& params)
{
    if (params.orderBy != OrderBy::Key)
        return;
    for (const std::optional<QueryBound>* cursor : {&params.start, &params.end}) {
        if (*cursor && (!(*cursor)->value.is_string() || (*cursor)->key))
            invalidQuery(QStringLiteral("in key order, a cursor is a text without a key"));
    }
}

void setLimit(QueryParams& params, LimitFrom from, int count)
{
    if (params.limit)
        invalidQuery(QStringLiteral("a query has one limit"));
    if (count < 1)
        invalidQuery(QStringLiteral("a limit is at least 1"));
    params.limit = QueryLimit{from, count};
}

// Takes its arguments by value, as a coroutine keeps its parameters in its own frame: the task may
// still be running after the Query that started it is gone.
QCoro::Task<DataSnapshot> fetch(std::shared_ptr<DatabaseBackend> backend, QuerySpec query, bool firstValue)
{
    if (firstValue)
        co_return co_await backend->firstValue(std::move(query));
    co_return co_await backend->get(std::move(query));
}

} // namespace

Query::Query(std::shared_ptr<DatabaseBackend> backend, DatabasePath path, std::shared_ptr<const QueryParams> params)
    : m_backend(std::move(backend)), m_path(std::move(path)), m_params(std::move(params))
{}

// The check runs after every step and treats an unchosen order as key order. So
// orderByValue().startAt(5) passes, while startAt(5).orderByValue() throws at startAt(), where the
// number is judged as a key.
Query Query::with(const std::function<void(QueryParams&)>& change) const
{
    auto params = std::make_shared<QueryParams>(*m_params);
    change(*params);
    checkKeyOrder(*params);
    return Query(m_backend, m_path, std::move(params));
}

Query Query::orderByChild(const QString& path) const
{
    // Starts from an empty path because the value to order by is looked up from each child, not
    // from the query's location.
    const DatabasePath child = DatabasePath().child(path);
    return with([&child](QueryParams& params) {
        chooseOrder(params, OrderBy::Child);
        params.orderChild = child;
    });
}

Query Query::orderByKey() const
{
    return with([](QueryParams& params) { chooseOrder(params, OrderBy::Key); });
}

Query Query::orderByValue() const
{
    return with([](QueryParams& params) { chooseOrder(params, OrderBy::Value); });
}

Query Query::startAt(const tk::Json& value, const std::optional<QString>& key) const
{
    return with([&](QueryParams& params) { setCursor(params.start, boundOf(value, key)); });
}

Query Query::endAt(const tk::Json& value, const std::optional<QString>& key) const
{
    return with([&](QueryParams& params) { setCursor(params.end, boundOf(value, key)); });
}

Query Query::equalTo(const tk::Json& value, const std::optional<QString>& key) const
{
    // Both ends get the same bound, which is what isEquality() looks for. An earlier startAt() or
    // endAt() makes this throw, and the half-changed copy is dropped.
    return with([&](QueryParams& params) {
        const QueryBound bound = boundOf(value, key);
        setCursor(params.start, bound);
        setCursor(params.end, bound);
    });
}

Query Query::limitToFirst(int count) const
{
    return with([count](QueryParams& params) { setLimit(params, LimitFrom::First, count); });
}

Query Query::limitToLast(int count) const
{
    return with([count](QueryParams& params) { setLimit(params, LimitFrom::Last, count); });
}

QCoro::Task<DataSnapshot> Query::get() const
{
    return fetch(m_backend, QuerySpec{m_path, *m_params}, false);
}

QCoro::Task<DataSnapshot> Query::once() const
{
    return fetch(m_backend, QuerySpec{m_path, *m_params}, true);
}

std::unique_ptr<ValueListener> Query::listen() const
{
    return m_backend->listen(QuerySpec{m_path, *m_params});
}

std::unique_ptr<ValueListener> Query::listen(std::function<void(const DataSnapshot&)> onValue,
                                             std::function<void(const DatabaseException&)> onError) const
{
    std::unique_ptr<ValueListener> listener = listen();
    // The listener is its own context object, so destroying it also drops the connections and the
    // callbacks they hold.
    QObject::connect(listener.get(), &ValueListener::valueChanged, listener.get(), std::move(onValue));
    // An empty std::function would throw std::bad_function_call when the signal came, so it is not
    // connected.
    if (onError)
        QObject::connect(listener.get(), &ValueListener::failed, listener.get(), std::move(onError));
    return listener;
}

DatabaseReference Query::ref() const
{
    return DatabaseReference(m_backend, m_path);
}

} // namespace firebase
