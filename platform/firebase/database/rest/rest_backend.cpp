/*
 * Turns database operations into HTTP requests and their answers into snapshots or tagged values.
 * Single reads and writes go through send(), which adds the token and returns whatever HTTP status
 * came, leaving the callers to turn failures into exceptions with successBody(). Live values come
 * from RestStream objects that belong to their listeners; the backend keeps weak pointers and
 * reaches them through liveStreams(). Registered removals wait in a list until closeConnection()
 * makes them, which quitting the application also triggers.
 */
#include "platform/firebase/database/rest/rest_backend.h"

#include "platform/firebase/common/url_policy.h"
#include "platform/firebase/database/query_evaluator.h"
#include "platform/firebase/database/rest/rest_error.h"
#include "platform/firebase/database/rest/rest_url.h"
#include "platform/firebase/database/value_listener.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <QCoreApplication>

#include <algorithm>

namespace firebase {
namespace {

const http::Headers kJsonBody{{"Content-Type", "application/json; charset=utf-8"}};
const http::Headers kWantETag{{"X-Firebase-ETag", "true"}};

QuerySpec at(DatabasePath path)
{
    return QuerySpec{std::move(path), {}};
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// The body of a successful answer; throws for any other.
const QByteArray& successBody(const http::Response& response)
{
    if (!isSuccess(response.status))
        throw restError(response.status, response.body);
    return response.body;
}

TaggedValue taggedOf(const http::Response& response)
{
    return {TreeNode::fromJson(restJson(response.body)).toJson(), response.header("ETag")};
}

} // namespace

RestBackend::RestBackend(const QUrl& url, TokenSource tokens) : m_root(url), m_tokens(std::move(tokens))
{
    requireAllowedUrl(url, QStringLiteral("The database URL"));
    // `this` is the context object, so a backend destroyed earlier is not called at quit. Without
    // an application object there is no quit signal to connect to.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                [this] { tk::guarded([this] { removeBeforeQuit(); }); });
}

RestBackend::~RestBackend() = default;

QCoro::Task<http::Response> RestBackend::send(QByteArray method, QuerySpec query, http::Headers headers,
                                              QByteArray body)
{
    QString token = co_await m_tokens(false);
    // The token goes into the URL, so each pass builds a new request. A first 401 fetches a fresh
    // token and goes round again; a second one is returned. With an empty token, a 401 is returned
    // at once.
    for (bool refreshed = false;; refreshed = true) {
        // Built apart from the co_await: GCC 12 destroys braced temporaries
        // of a co_await expression twice.
        http::Request request{method, restUrl(m_root, query, token), headers, body, http::credentialDomainOf(m_root)};
        http::Response response = co_await http::send(&m_network, std::move(request), m_timeout);
        if (response.status == 0)
            throw DatabaseException(QStringLiteral("network-error"), response.failure);
        if (response.status != 401 || token.isEmpty() || refreshed)
            co_return response;
        token = co_await m_tokens(true);
    }
}

QCoro::Task<DataSnapshot> RestBackend::get(QuerySpec query)
{
    // A copy of the query is sent, as its path and parameters are needed again after the wait.
    const http::Response response = co_await send("GET", query, http::Headers(), QByteArray());
    const TreeNode node = TreeNode::fromJson(restJson(successBody(response)));
    co_return DataSnapshot(query.path.key(), evaluateQuery(node, query.params));
}

QCoro::Task<DataSnapshot> RestBackend::firstValue(QuerySpec query)
{
    // Nothing is awaited before the loop is done with a stream, so the plain pointers stay valid.
    // A stream still waiting for its first value is passed over.
    for (const RestStream* stream : liveStreams()) {
        if (stream->query() == query && stream->listener().current())
            co_return DataSnapshot(*stream->listener().current());
    }
    co_return co_await get(std::move(query));
}

QCoro::Task<> RestBackend::set(DatabasePath path, tk::Json value)
{
    // Writing null is a removal, which closeConnection() relies on.
    if (value.is_null())
        (void)successBody(co_await send("DELETE", at(std::move(path)), http::Headers(), QByteArray()));
    else
        (void)successBody(co_await send("PUT", at(std::move(path)), kJsonBody, tk::dumpJson(value)));
}

QCoro::Task<> RestBackend::update(DatabasePath path, tk::Json children)
{
    (void)successBody(co_await send("PATCH", at(std::move(path)), kJsonBody, tk::dumpJson(children)));
}

QCoro::Task<TaggedValue> RestBackend::getTagged(DatabasePath path)
{
    const http::Response response = co_await send("GET", at(std::move(path)), kWantETag, QByteArray());
    (void)successBody(response);
    co_return taggedOf(response);
}

QCoro::Task<ConditionalWrite> RestBackend::setIfMatch(DatabasePath path, tk::Json value, QByteArray etag)
{
    http::Headers headers = kJsonBody;
    headers.emplaceBack("if-match", etag);
    // A 412 is a normal outcome here and has to be handled before successBody(), which would throw
    // it.
    const http::Response response = co_await send("PUT", at(std::move(path)), headers, tk::dumpJson(value));
    // 412: another write came first; the answer carries what is stored now.
    if (response.status == 412)
        co_return ConditionalWrite{false, taggedOf(response)};
    (void)successBody(response);
    co_return ConditionalWrite{true, taggedOf(response)};
}

std::unique_ptr<ValueListener> RestBackend::listen(QuerySpec query)
{
    auto listener = std::make_unique<ValueListener>();
    auto stream = std::make_unique<RestStream>(m_root, std::move(query), m_tokens, *listener);
    // Forget the streams whose listeners went, or a long session would
    // pile up one entry per listen.
    (void)liveStreams();
    m_streams.emplace_back(stream.get());
    // Has to come before setFeed(), since moving the stream leaves this pointer empty. From then
    // on the listener holds the stream and m_streams only watches it.
    stream->start();
    listener->setFeed(std::move(stream));
    return listener;
}

void RestBackend::addRemovalOnDisconnect(const DatabasePath& path)
{
    if (std::find(m_removals.begin(), m_removals.end(), path) == m_removals.end())
        m_removals.push_back(path);
}

void RestBackend::cancelRemovalOnDisconnect(const DatabasePath& path)
{
    // Cancelling "rooms/a" drops a removal of "rooms/a/users" but keeps one of "rooms".
    std::erase_if(m_removals, [&path](const DatabasePath& removal) { return path.contains(removal); });
}

QCoro::Task<> RestBackend::closeConnection()
{
    for (RestStream* stream : liveStreams())
        stream->stop();
    // A removal that fails with a DatabaseException does not hold back the ones after it; the
    // first such error is rethrown at the end.
    std::exception_ptr firstError;
    // Taken out of the member first, so paths registered while a removal is awaited go to a new
    // list and a second call does not repeat these.
    std::vector<DatabasePath> removals = std::exchange(m_removals, {});
    for (DatabasePath& path : removals) {
        try {
            QCoro::Task<> removal = set(std::move(path), nullptr);
            co_await std::move(removal);
        } catch (const DatabaseException&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void RestBackend::credentialsChanged()
{
    for (RestStream* stream : liveStreams())
        stream->reconnect();
}

// Drops entries whose stream is gone, then returns plain pointers. These are valid only until
// their stream is destroyed, so callers use them at once and do not keep them.
std::vector<RestStream*> RestBackend::liveStreams()
{
    std::erase_if(m_streams, [](const QPointer<RestStream>& stream) { return stream.isNull(); });
    std::vector<RestStream*> streams;
    for (const QPointer<RestStream>& stream : m_streams)
        streams.push_back(stream.data());
    return streams;
}

void RestBackend::removeBeforeQuit()
{
    // Spares a quit with nothing registered the nested event loop.
    if (m_removals.empty())
        return;
    // The event loop has ended; run one just long enough for the removals.
    m_timeout = kQuitTimeout;
    QCoro::waitFor(closeConnection());
}

} // namespace firebase
