#pragma once

#include "app/api/api_response.h"
#include "app/api/header_list.h"
#include "toolkit/json/json.h"

#include <QNetworkAccessManager>
#include <QString>

#include <qcoro/qcorotask.h>

class SessionCookieJar;

// The second transport, for the instant-doubt endpoints: they authenticate
// with the doubt service's own token and package name instead of the user's
// credentials, so requests carry exactly those two headers (and what the
// HTTP client adds itself). Runs on the UI thread.
//
// The base is the API root current at first use and stays for the rest of
// the run, so a later switch of the root (linked course, institute login)
// does not reach it. Like every root that gets credentials it must be https,
// or plain http to a loopback address; redirects never leave its origin.
//
// Cookies the server sets are kept for the session that sent the request
// (SessionCookieJar).
//
// Outcomes: a reply with a status in 200-299 comes back as a response; any
// other status, 401 included (there is no session-expired handling here),
// throws TransportError carrying the reply, and no reply at all (or a cut-off
// or stalled transfer) throws TransportError without one.
class DoubtClient final {
public:
    // The process-wide client, made on first use and deleted with the
    // application object.
    [[nodiscard]] static DoubtClient& shared();
    // Lets the next use take the then current API root again, for tests that
    // start a new server.
    static void resetForTesting();

    // POST of `body` as a multipart form (one text field per member, in
    // order) to the base followed by `path`, sent once (see sendOnce).
    [[nodiscard]] QCoro::Task<ApiResponse> request(QString path, tk::Json body);

    // "x-auth-token" and "package_name", in this order. The token is a
    // secret: never log it.
    [[nodiscard]] static HeaderList getHeaders();

private:
    explicit DoubtClient(QString baseUrl);
    Q_DISABLE_COPY_MOVE(DoubtClient)

    const QString m_baseUrl;
    QNetworkAccessManager m_network;
    // Owned by m_network.
    SessionCookieJar* m_cookies;
};
