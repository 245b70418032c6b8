#pragma once

#include "platform/firebase/database/database_backend.h"
#include "platform/firebase/database/tree_node.h"

#include "tools/loopback-http/fake_http_server.h"

#include <QObject>
#include <QUrl>

#include <optional>
#include <vector>

namespace ts {

// A Realtime Database server speaking the REST protocol, on a FakeHttpServer:
// GET with queries, PUT, PATCH and DELETE on <path>.json; server values
// resolved (time from tk::clock()); ETag and if-match with 412; and
// text/event-stream listeners, which get a "put" of the whole value when they
// open and then "put" or "patch" events as writes arrive (a query listener
// gets its whole result again). Like the real server it gives query results no
// order: their members come in reverse order, so a client must order them
// itself. Everything it received is in http().requests().
class FakeDatabaseServer final : public QObject {
    Q_OBJECT

public:
    explicit FakeDatabaseServer(QObject* parent = nullptr);
    ~FakeDatabaseServer() override;
    Q_DISABLE_COPY_MOVE(FakeDatabaseServer)

    // The database's root URL, for FirebaseOptions::databaseUrl.
    [[nodiscard]] QUrl url() const { return m_http.baseUrl(); }
    [[nodiscard]] FakeHttpServer& http() { return m_http; }

    // Writes as another client would; open streams hear of it.
    void setValue(const QString& path, const tk::Json& value);
    // In stored form (objects in key order); null when absent.
    [[nodiscard]] tk::Json value(const QString& path = {}) const;

    // From now on only requests with auth=`idToken` are served; any other
    // gets 401 {"error": "Permission denied"}.
    void requireAuth(QString idToken);

    // Answers `request` as if it had come to http(), for a server that
    // mounts the database under a path of its own (`request.path` relative
    // to the database root).
    [[nodiscard]] FakeReply serve(const RecordedRequest& request) { return answer(request); }

    // Streams still open, oldest first.
    [[nodiscard]] QList<ReplyStream*> openStreams() const;
    // Cuts every open stream in the middle of its body.
    void dropStreams();
    // Tells every open stream that its token expired ("auth_revoked") and ends it.
    void revokeAuth();
    // Tells every open stream that rules refuse it ("cancel") and ends it.
    void cancelStreams();

private:
    struct Listener {
        ReplyStream* stream;
        firebase::QuerySpec query;
    };

    [[nodiscard]] FakeReply answer(const RecordedRequest& request);
    [[nodiscard]] FakeReply openStream(firebase::QuerySpec query);
    [[nodiscard]] FakeReply answerPut(const firebase::DatabasePath& path, const RecordedRequest& request);
    // Applies writes of one request and tells the streams; `patchAt` is set
    // for a PATCH, whose writes are children of it.
    void write(const std::vector<std::pair<firebase::DatabasePath, tk::Json>>& writes,
               const std::optional<firebase::DatabasePath>& patchAt);
    void notify(const Listener& listener, const std::vector<std::pair<firebase::DatabasePath, tk::Json>>& writes,
                const std::optional<firebase::DatabasePath>& patchAt) const;
    [[nodiscard]] tk::Json resultOf(const firebase::QuerySpec& query) const;
    void endStreams(QByteArrayView event, QByteArrayView data);

    FakeHttpServer m_http;
    firebase::TreeNode m_root;
    std::vector<Listener> m_listeners;
    std::optional<QString> m_requiredToken;
};

} // namespace ts
