#pragma once

#include "platform/firebase/common/secure_http.h"
#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/rest/rest_stream.h"
#include "platform/firebase/database/rest/token_source.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace firebase {

// The database over its REST API: GET, PUT, PATCH and DELETE on
// <url>/<path>.json with auth=<ID token> while a user is signed in. The server
// answers a query with an unordered object, so results are ordered again here.
// Push keys are made on the client and written with PUT; transactions use
// ETags (X-Firebase-ETag, if-match, 412 when another write came first). The
// token follows a 307 to another https host of the database's domain (the
// service moves clients between its hosts), never to any other host.
//
// The REST API has no server-side on-disconnect, so the registered removals
// are made by this client: in closeConnection() and when the application
// quits (waiting at most kQuitTimeout for them).
class RestBackend final : public QObject, public DatabaseBackend {
public:
    static constexpr std::chrono::milliseconds kQuitTimeout{3000};

    // `url` is the database's root, https (plain http only to a loopback
    // address); throws FirebaseException "insecure-url" otherwise.
    RestBackend(const QUrl& url, TokenSource tokens);
    ~RestBackend() override;
    Q_DISABLE_COPY_MOVE(RestBackend)

    [[nodiscard]] QCoro::Task<DataSnapshot> get(QuerySpec query) override;
    // From an open stream on the same query when it has a value.
    [[nodiscard]] QCoro::Task<DataSnapshot> firstValue(QuerySpec query) override;
    [[nodiscard]] QCoro::Task<> set(DatabasePath path, tk::Json value) override;
    [[nodiscard]] QCoro::Task<> update(DatabasePath path, tk::Json children) override;
    [[nodiscard]] QCoro::Task<TaggedValue> getTagged(DatabasePath path) override;
    [[nodiscard]] QCoro::Task<ConditionalWrite> setIfMatch(DatabasePath path, tk::Json value, QByteArray etag) override;
    [[nodiscard]] std::unique_ptr<ValueListener> listen(QuerySpec query) override;

    void addRemovalOnDisconnect(const DatabasePath& path) override;
    void cancelRemovalOnDisconnect(const DatabasePath& path) override;
    // Makes the registered removals and ends every stream.
    [[nodiscard]] QCoro::Task<> closeConnection() override;

    // The signed-in user changed: streams reconnect with the new credentials.
    void credentialsChanged();

private:
    // Sends with the current token; a 401 on a token is retried once with a
    // refreshed one. Throws DatabaseException for transport failures.
    [[nodiscard]] QCoro::Task<http::Response> send(QByteArray method, QuerySpec query, http::Headers headers,
                                                   QByteArray body);
    [[nodiscard]] std::vector<RestStream*> liveStreams();
    void removeBeforeQuit();

    QUrl m_root;
    TokenSource m_tokens;
    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_timeout = http::kTransferTimeout;
    std::vector<QPointer<RestStream>> m_streams;
    std::vector<DatabasePath> m_removals;
};

} // namespace firebase
