/*
 * Runs one listener's connection as a loop: fetch a token, open the request, feed the arriving
 * bytes through the parser, apply each event to the cached tree and deliver the query's result. A
 * failure goes back to the token step through retryLater(), or ends in fail(), which stops the
 * stream before it tells the listener. Two guards keep stale work out: m_attempt outdates token
 * fetches still in flight, and abortReply() disconnects a reply before dropping it. Once m_stopped
 * is set, nothing clears it.
 */
#include "platform/firebase/database/rest/rest_stream.h"

#include "platform/firebase/database/query_evaluator.h"
#include "platform/firebase/database/rest/rest_error.h"
#include "platform/firebase/database/rest/rest_url.h"

#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QNetworkRequest>

#include <algorithm>
#include <utility>
#include <vector>

namespace firebase {
namespace {

// Answers after which trying again cannot help.
bool isFinal(int status)
{
    // 408 and 429 are 4xx answers that may pass with time, so they go to the back-off. 401 counts
    // as final here because finished() tries its one token refresh before it asks.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

// The server's reason for a cancel: a JSON text, or the bare text.
QString cancelReason(const QByteArray& data)
{
    try {
        const tk::Json reason = restJson(data);
        if (reason.is_string())
            return QString::fromStdString(reason.get<std::string>());
    } catch (const DatabaseException&) {
        return QString::fromUtf8(data);
    }
    // Reached by valid JSON that is no string, such as null or an object.
    return QStringLiteral("the server cancelled the stream");
}

// The reference points into `object`, which must outlive it; apply() keeps the parsed message in a
// local for that reason.
const tk::Json& memberOf(const tk::Json& object, const char* name)
{
    if (!object.is_object() || !object.contains(name))
        throw DatabaseException(QStringLiteral("invalid-response"),
                                QStringLiteral("event without \"%1\"").arg(QLatin1StringView(name)));
    return object.at(name);
}

} // namespace

RestStream::RestStream(QUrl root, QuerySpec query, TokenSource tokens, ValueListener& listener)
    : m_root(std::move(root)), m_query(std::move(query)), m_tokens(std::move(tokens)), m_listener(listener)
{}

RestStream::~RestStream()
{
    stop();
}

void RestStream::start()
{
    connectWithToken(false);
}

void RestStream::reconnect()
{
    if (m_stopped)
        return;
    // A reconnect asked for from outside starts afresh: the next failure waits 1 s again, and a
    // 401 may once more be answered with a refresh.
    m_failures = 0;
    m_refreshedAfterUnauthorized = false;
    connectWithToken(false);
}

void RestStream::stop()
{
    m_stopped = true;
    ++m_attempt;
    abortReply();
    m_retryTimer.reset();
}

void RestStream::connectWithToken(bool refresh)
{
    abortReply();
    m_retryTimer.reset();
    // The new number makes a fetch that is still waiting drop its result, so two quick calls open
    // one connection, the later one's.
    tk::detach(connectWhenTokenArrives(this, m_tokens, refresh, ++m_attempt));
}

// Static and given copies because the coroutine may outlive the stream: after the co_await, `self`
// must be checked before any member is touched.
QCoro::Task<> RestStream::connectWhenTokenArrives(QPointer<RestStream> self, TokenSource tokens, bool refresh,
                                                  quint64 attempt)
{
    QString token;
    bool gotToken = true;
    try {
        token = co_await tokens(refresh);
    } catch (const FirebaseException&) {
        gotToken = false;
    }
    // The stream may have gone, stopped or started another attempt meanwhile.
    if (!self || self->m_stopped || self->m_attempt != attempt)
        co_return;
    if (!gotToken) {
        self->retryLater();
        co_return;
    }
    // Remembered for finished(): a 401 to a request without a token is final, not a reason to
    // refresh.
    self->m_sentToken = !token.isEmpty();
    // Counted per attempt and not reset in open(), which also follows the redirects and would undo
    // the limit.
    self->m_redirects = 0;
    self->open(http::Request{"GET",
                             restUrl(self->m_root, self->m_query, token),
                             {{"Accept", "text/event-stream"}},
                             {},
                             http::credentialDomainOf(self->m_root)});
}

void RestStream::open(http::Request request)
{
    m_request = std::move(request);
    // Half an event left from the previous connection must not be joined to the first bytes of
    // this one.
    m_parser.reset();
    m_reply = http::start(m_network, m_request, std::chrono::milliseconds(0));
    connect(m_reply.get(), &QNetworkReply::readyRead, this, [this] { tk::guarded([this] { readAvailable(); }); });
    connect(m_reply.get(), &QNetworkReply::finished, this, [this] { tk::guarded([this] { finished(); }); });
    watchIdle();
}

void RestStream::readAvailable()
{
    // Other answers (errors, redirects) are read whole when they finish.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    watchIdle();
    try {
        for (const ServerSentEvent& event : m_parser.feed(m_reply->readAll())) {
            apply(event);
            // The event may have ended the stream (cancel) or let the reply go (auth_revoked); the
            // rest of the batch belongs to a connection that is over.
            if (m_stopped || !m_reply)
                return;
        }
    } catch (const DatabaseException&) {
        // The stream is not what the protocol says: start afresh.
        dropAndRetry();
    } catch (const tk::Json::exception&) {
        dropAndRetry();
    }
}

void RestStream::finished()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        // Takes in events still unread when the reply ends, before it counts as dropped.
        readAvailable();
        if (m_stopped || !m_reply)
            return;
    }
    // The redirect and the body are both read from m_reply, so this has to happen before
    // abortReply() frees it.
    const http::Redirect redirect = http::redirectOf(m_request, *m_reply);
    const QByteArray body = m_reply->readAll();
    abortReply();
    if (redirect.kind == http::RedirectKind::Follow && ++m_redirects <= http::kMaxRedirects) {
        open(redirect.next);
    } else if (redirect.kind != http::RedirectKind::None) {
        fail(DatabaseException(QStringLiteral("network-error"), redirect.kind == http::RedirectKind::Refused
                                                                    ? redirect.refusal
                                                                    : QStringLiteral("too many redirects")));
    } else if (status == 401 && m_sentToken && !m_refreshedAfterUnauthorized) {
        // Allows one refresh only: a second 401 before any data arrives falls through to isFinal()
        // and fails the listener.
        m_refreshedAfterUnauthorized = true;
        connectWithToken(true);
    } else if (isFinal(status)) {
        fail(restError(status, body));
    } else {
        // Dropped, timed out, server trouble, or the server ended the stream.
        retryLater();
    }
}

void RestStream::apply(const ServerSentEvent& event)
{
    if (event.event == "put" || event.event == "patch") {
        const tk::Json message = restJson(event.data);
        // The path is relative to the listened location, which is the root of m_cache. A patch at
        // "/a" with {"b": 1, "c": null} sets a/b to 1 and removes a/c.
        const DatabasePath at =
            DatabasePath::parse(QString::fromStdString(memberOf(message, "path").get<std::string>()));
        const tk::Json& data = memberOf(message, "data");
        if (!m_cache)
            m_cache.emplace();
        if (event.event == "put") {
            m_cache->set(at, TreeNode::fromJson(data));
        } else {
            // Read whole before any of it is written: a child that cannot be
            // read (a bad key) leaves the copy as it was, not half patched.
            std::vector<std::pair<DatabasePath, TreeNode>> children;
            for (const auto& [key, value] : data.items())
                children.emplace_back(at.child(QString::fromStdString(key)), TreeNode::fromJson(value));
            for (auto& [path, node] : children)
                m_cache->set(path, std::move(node));
        }
        // Only data ends the back-off; a connection that opens and drops before its first put or
        // patch keeps lengthening the wait.
        m_failures = 0;
        m_refreshedAfterUnauthorized = false;
        deliver();
    } else if (event.event == "cancel") {
        fail(DatabaseException(QStringLiteral("permission-denied"), cancelReason(event.data)));
    } else if (event.event == "auth_revoked") {
        // The server ends the stream; come back with a fresh token, after the
        // same back-off as any reconnect, so a server that keeps revoking is
        // not asked again at once every time.
        abortReply();
        retryLater(true);
    }
}

void RestStream::deliver()
{
    m_listener.deliver(DataSnapshot(m_query.path.key(), evaluateQuery(*m_cache, m_query.params)));
}

void RestStream::retryLater(bool refreshToken)
{
    if (m_stopped)
        return;
    // Waits 1, 2, 4, 8 and 16 s, then 32 s cut to 30. Capping the exponent at 5 also keeps the
    // shift in range however many failures pile up.
    const std::chrono::milliseconds delay = std::min(kMaxRetry, kFirstRetry * (1 << std::min(m_failures, 5)));
    ++m_failures;
    m_retryTimer = tk::singleShot(delay, [this, refreshToken] { connectWithToken(refreshToken); });
}

void RestStream::fail(DatabaseException error)
{
    // Stopping first means no retry, token fetch or reply can deliver anything after the failure.
    stop();
    m_listener.fail(std::move(error));
}

void RestStream::abortReply()
{
    m_idleTimer.reset();
    if (!m_reply)
        return;
    // No callback may come from a reply this stream has let go.
    disconnect(m_reply.get(), nullptr, this, nullptr);
    m_reply->abort();
    m_reply.reset();
}

void RestStream::watchIdle()
{
    // Replacing the timer restarts the full wait. open() sets the first one, so a server that
    // never answers is given up too.
    m_idleTimer = tk::singleShot(kIdleTimeout, [this] { dropAndRetry(); });
}

void RestStream::dropAndRetry()
{
    abortReply();
    retryLater();
}

} // namespace firebase
