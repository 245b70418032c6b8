/*
 * Keeps a registry of the live jars, maintained by constructor and destructor, through which
 * clearAll reaches them. prepare turns off Qt's automatic saving for a request, and keepCookiesOf
 * later stores the reply's cookies by hand. The registry has no lock.
 */
#include "app/api/session_cookie_jar.h"

#include "app/storage/session_generation.h"

#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <vector>

namespace {

std::vector<SessionCookieJar*>& liveSessionCookieJars()
{
    static std::vector<SessionCookieJar*> jars;
    return jars;
}

} // namespace

SessionCookieJar::SessionCookieJar(QObject* parent) : QNetworkCookieJar(parent)
{
    liveSessionCookieJars().push_back(this);
}

SessionCookieJar::~SessionCookieJar()
{
    std::erase(liveSessionCookieJars(), this);
}

void SessionCookieJar::prepare(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
}

void SessionCookieJar::keepCookiesOf(const QNetworkReply& reply, const SessionFence& fence)
{
    // Checked before anything is stored, so a late reply cannot refill a jar that a sign-out has
    // emptied.
    if (!fence.holds())
        return;
    const auto cookies = reply.header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    if (!cookies.isEmpty())
        (void)setCookiesFromUrl(cookies, reply.url());
}

void SessionCookieJar::clearAll()
{
    for (SessionCookieJar* jar : liveSessionCookieJars())
        jar->setAllCookies({});
}
