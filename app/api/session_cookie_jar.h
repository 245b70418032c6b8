#pragma once

#include <QNetworkCookieJar>

class QNetworkReply;
class QNetworkRequest;
class SessionFence;

// A cookie jar whose cookies belong to the signed-in session: requests go out
// with its cookies as with any jar, but a reply's cookies are kept only when
// the session that sent the request still lasts (keepCookiesOf), and every
// sign-out empties every jar (clearAll). Install one per network access
// manager and prepare each of its requests, which stops Qt from keeping a
// reply's cookies on its own the moment the head arrives. UI thread only.
class SessionCookieJar final : public QNetworkCookieJar {
public:
    explicit SessionCookieJar(QObject* parent = nullptr);
    ~SessionCookieJar() override;
    Q_DISABLE_COPY_MOVE(SessionCookieJar)

    // Leaves the request's cookies for keepCookiesOf to keep.
    static void prepare(QNetworkRequest& request);
    // Keeps the cookies the finished `reply` set, for its final address,
    // unless `fence` no longer holds.
    void keepCookiesOf(const QNetworkReply& reply, const SessionFence& fence);
    // Empties every jar there is.
    static void clearAll();
};
