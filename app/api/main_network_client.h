#pragma once

#include "app/api/api_response.h"
#include "app/api/request_options.h"
#include "app/api/request_type.h"

#include <QNetworkAccessManager>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QNetworkReply;
class SessionCookieJar;

// The one transport to the platform's REST API. Every request reads the
// account, the app version, review mode and the linked course anew, so a
// login, logout or switch takes effect on the next request. Runs on the UI
// thread; several requests may be in flight over the shared connection pool.
//
// Credentials (the client keys, "Authorization", "User-ID", "ios_token" and
// the review account's headers) go only to the API roots and the test-pass
// root; any other URL, such as a link the server sent, gets the app-version
// and device headers alone. Every URL must be https, or plain http to a
// loopback address, and redirects never leave the origin of a request that
// carries credentials.
//
// Every POST and PUT, whatever its body (JSON, form or none), goes out once:
// Qt would send it again by itself when a kept-alive connection closes before
// the answer, doubling an order or flipping a toggle back, so such a close
// fails the request (TransportError without a reply) instead.
//
// Cookies the servers set are kept for the session that sent the request
// (SessionCookieJar): a sign-out empties the jar, and a reply landing after
// it leaves no cookie behind.
//
// Outcomes: a reply with a status in 200-299 comes back as a response; a 401
// from one of the app's own servers calls onSessionExpired (unless the
// session that sent the request has ended meanwhile) and comes back as
// the synthetic response with the text "Unauthorized - Session expired" and
// no body; any other status (a 401 from another host included) throws
// TransportError carrying the reply, and no reply at all, a transfer cut off
// after the status line or one silent for api_reply::transferTimeout() throws
// TransportError without one. Errors while building the headers (the review
// login failing, a header holding a line break) reach the caller before
// anything is sent.
class MainNetworkClient final {
public:
    // The process-wide client, made on first use and deleted with the
    // application object.
    [[nodiscard]] static MainNetworkClient& shared();

    // Called on the event loop for every 401 reply of the app's own servers
    // to a request of the current session; installed by the root.
    static inline std::function<void()> onSessionExpired;

    [[nodiscard]] QCoro::Task<ApiResponse> request(RequestType type, QString path, RequestOptions options = {});

    // The older entry point: no linked-course or test-pass query fields; its
    // POST sends no query fields and its PUT sends the body as JSON. Its GET
    // throws BadRequestException with the status text for any status but 200.
    [[nodiscard]] QCoro::Task<ApiResponse> requestWithResponse(RequestType type, QString path,
                                                               PlainRequestOptions options = {});

    // The standard header set in its order, with the review account's
    // headers in review mode unless `skipHeaders`.
    [[nodiscard]] QCoro::Task<HeaderList> getHeaders(bool skipHeaders);

private:
    MainNetworkClient();
    Q_DISABLE_COPY_MOVE(MainNetworkClient)

    struct Outgoing;
    [[nodiscard]] QCoro::Task<HeaderList> headersFor(bool ownServer, bool skipHeaders);
    [[nodiscard]] QCoro::Task<ApiResponse> send(Outgoing outgoing);
    [[nodiscard]] QNetworkReply* start(const Outgoing& outgoing);
    void handleUnauthorized();

    QNetworkAccessManager m_network;
    // Owned by m_network.
    SessionCookieJar* m_cookies;
};
