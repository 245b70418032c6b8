/*
 * Sends a form POST to the doubt service and turns the outcome into a response or a
 * TransportError. A request passes the URL check, gets its headers and form, is sent once, and is
 * awaited without blocking the UI thread. Its cookies then go to the jar and its body to the
 * shared reader.
 */
#include "app/api/doubt_client.h"

#include "app/api/form_body.h"
#include "app/api/reply_reader.h"
#include "app/api/send_once_body.h"
#include "app/api/session_cookie_jar.h"
#include "app/api/transport_error.h"
#include "app/config/flavor_config.h"
#include "app/storage/session_generation.h"
#include "config/build_settings.h"
#include "platform/firebase/common/url_policy.h"
#include "toolkit/engine/application_wide.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace {

using SharedDoubtClient = tk::ApplicationWide<DoubtClient>;

} // namespace

// The network manager takes ownership of the jar, so m_cookies must not be deleted here.
DoubtClient::DoubtClient(QString baseUrl) : m_baseUrl(std::move(baseUrl)), m_cookies(new SessionCookieJar)
{
    m_network.setCookieJar(m_cookies);
}

DoubtClient& DoubtClient::shared()
{
    return SharedDoubtClient::get([] {
        return std::unique_ptr<DoubtClient>(new DoubtClient(FlavorConfig::instance().baseUrl.value_or(QString())));
    });
}

void DoubtClient::resetForTesting()
{
    SharedDoubtClient::reset();
}

HeaderList DoubtClient::getHeaders()
{
    return {{"x-auth-token", QByteArray(settings::kDoubtServiceToken)},
            {"package_name", QByteArray(settings::kDoubtServicePackageName)}};
}

QCoro::Task<ApiResponse> DoubtClient::request(QString path, tk::Json body)
{
    const QUrl url(m_baseUrl + path);
    // Checked before the headers are attached, so the service token is not put on a request to a
    // refused address.
    if (!firebase::isAllowedUrl(url)) {
        throw TransportError::refusedUrl();
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    const HeaderList headers = getHeaders();
    api_reply::prepare(request, headers);
    SessionCookieJar::prepare(request);
    // Taken before the wait below, during which the user may log out or switch; the jar needs the
    // session that asked, not the one current when the reply arrives.
    const SessionFence session;
    FormBody form = formBody(body);
    form.describe(request);
    // Sent once, as MainNetworkClient sends: a view report must not count twice.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        sendOnce(m_network, request, QNetworkAccessManager::PostOperation, std::move(form.bytes)),
        [](QNetworkReply* r) { r->deleteLater(); });
    co_await qCoro(reply.get()).waitForFinished();
    // Comes before the status check, so the cookies of a reply that ends in a TransportError are
    // handed to the jar too.
    m_cookies->keepCookiesOf(*reply, session);

    ApiResponse response = api_reply::read(*reply, {.type = RequestType::POST, .url = url, .headers = headers});
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw TransportError(std::move(response));
    }
    co_return response;
}
