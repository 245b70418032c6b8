#pragma once

#include "platform/firebase/common/secure_http.h"
#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/rest/event_stream_parser.h"
#include "platform/firebase/database/rest/token_source.h"
#include "platform/firebase/database/tree_node.h"
#include "platform/firebase/database/value_listener.h"

#include "toolkit/time/clock.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <memory>
#include <optional>

namespace firebase {

// One listener's server-sent event stream: GET <path>.json with
// Accept: text/event-stream. The server sends "put" (replace the value at a
// path) and "patch" (write several children of a path); both are applied to a
// local copy of the listened value, and the query's result over that copy is
// what the listener gets. "keep-alive" only proves the connection lives;
// "cancel" (rules refuse the read) ends the listener with permission-denied;
// "auth_revoked" (the token expired) reconnects with a refreshed token.
//
// A dropped, silent or revoked connection reconnects after a back-off on tk::clock():
// 1 s, doubling to at most 30 s, back to 1 s once data flows again.
class RestStream final : public QObject, public ValueListener::Feed {
public:
    static constexpr std::chrono::milliseconds kFirstRetry{1000};
    static constexpr std::chrono::milliseconds kMaxRetry{30'000};
    // The server sends keep-alive every 30 s; twice that without a byte means
    // the connection died without telling.
    static constexpr std::chrono::milliseconds kIdleTimeout{60'000};

    RestStream(QUrl root, QuerySpec query, TokenSource tokens, ValueListener& listener);
    ~RestStream() override;
    Q_DISABLE_COPY_MOVE(RestStream)

    [[nodiscard]] const QuerySpec& query() const { return m_query; }
    [[nodiscard]] const ValueListener& listener() const { return m_listener; }

    void start();
    // Reconnects at once with the current credentials.
    void reconnect();
    // Ends the stream for good, without telling the listener.
    void stop();

private:
    static QCoro::Task<> connectWhenTokenArrives(QPointer<RestStream> self, TokenSource tokens, bool refresh,
                                                 quint64 attempt);

    void connectWithToken(bool refresh);
    void open(http::Request request);
    void readAvailable();
    void finished();
    void apply(const ServerSentEvent& event);
    void deliver();
    void retryLater(bool refreshToken = false);
    void fail(DatabaseException error);
    void abortReply();
    void dropAndRetry();
    void watchIdle();

    QUrl m_root;
    QuerySpec m_query;
    TokenSource m_tokens;
    ValueListener& m_listener;
    // Its own connection: a stream holds one open for good, and HTTP/1.1 allows
    // only a few per host and manager, which would starve the other requests.
    QNetworkAccessManager m_network;
    http::Request m_request;
    http::ReplyPtr m_reply;
    int m_redirects = 0;
    bool m_sentToken = false;
    // A 401 was answered with one reconnect on a refreshed token.
    bool m_refreshedAfterUnauthorized = false;
    bool m_stopped = false;
    // Which connection attempt a pending token fetch belongs to.
    quint64 m_attempt = 0;
    int m_failures = 0;
    EventStreamParser m_parser;
    std::optional<TreeNode> m_cache;
    std::unique_ptr<tk::Timer> m_retryTimer;
    std::unique_ptr<tk::Timer> m_idleTimer;
};

} // namespace firebase
