#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/core/errors/error_logger.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/configuration/firebase_details_response_model.h"
#include "app/models/home/tile_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/strict_reader.h"

#include <stdexcept>

namespace {

const Endpoint kGetConfiguration{.label = QStringLiteral("getConfiguration"),
                                 .path = QStringLiteral("get/configuration")};
const Endpoint kGetAppSettings{.label = QStringLiteral("getAppSettings"),
                               .path = QStringLiteral("get/appsettingsurlv2"),
                               .errorText = Endpoint::ErrorText::BodyMessage};
// The API root keeps a copy of the app-settings document for when its own
// address gets no answer.
const Endpoint kAppSettingsFallback{.label = QStringLiteral("_appSettingsFallback"),
                                    .path = QStringLiteral("config/mobile-app-config")};
const Endpoint kGetClientFirebaseDetails{.label = QStringLiteral("getFirebaseDetailsApi"),
                                         .path = QStringLiteral("get/get_client_firebase_details"),
                                         .base = Endpoint::Base::AppRoot,
                                         .plainResponse = true};
const Endpoint kGetFirebaseAuthToken{.label = QStringLiteral("getFirebaseAuthToken"),
                                     .path = QStringLiteral("auth/getFirebaseLoginToken")};

bool takesAppSettingsFromServer()
{
    return FlavorConfig::instance().enableAppSettings.value_or(false) && !DefaultConfig::inReviewMode();
}

QString optionalText(const tk::Json& body, std::string_view member)
{
    return tk::StrictReader(endpoint_result::objectBody(body)).optText(member).value_or(QString());
}

// Decides what a failed app-settings load leaves the start with: the cached
// tiles, reported as a degraded start, or nothing.
bool settleFailedAppSettings(const std::exception_ptr& error)
{
    dLog(QStringLiteral("getAppSettings - ") + QString::fromStdString(tk::describeError(error)));
    if (!takesAppSettingsFromServer())
        return true;
    const qsizetype cachedTiles = LocalRepo().getAppSettingsData().size();
    if (cachedTiles == 0) {
        ErrorLogger::log(AppErrorCode::startup_appSettingsNoCache, {}, error);
        return false;
    }
    tk::Json context = tk::Json::object();
    context["cached_tiles_count"] = cachedTiles;
    ErrorLogger::log(AppErrorCode::startup_appSettingsDegraded, std::move(context), error);
    return true;
}

} // namespace

QCoro::Task<ConfigurationModel> NetworkHelper::getConfiguration() const
{
    const tk::Json body = co_await callEndpoint(kGetConfiguration);
    co_return ConfigurationModel::fromServerJson(endpoint_result::data(body));
}

QCoro::Task<bool> NetworkHelper::getAppSettings() const
{
    std::exception_ptr failure;
    try {
        const SessionFence session;
        const tk::Json body = co_await callEndpoint(kGetAppSettings);
        const QString socialLinksUrl = optionalText(body, "social_links_url");
        const QString documentUrl = optionalText(body, "data");
        if (session.holds())
            (void)LocalRepo().setSocialNetworksJsonUrl(UIHelper::isStringNOE(socialLinksUrl) ? QString("")
                                                                                             : socialLinksUrl);
        if (!takesAppSettingsFromServer())
            co_return true;
        if (UIHelper::isStringNOE(documentUrl))
            co_return false;
        // Read into a variable first: GCC 12 miscompiles a negated co_await.
        const bool loaded = co_await handleAppSettingsJson(documentUrl);
        if (loaded)
            co_return true;
        // Neither the document nor the API root's copy: like any other
        // failure, the cached tiles decide.
        throw std::runtime_error("neither the app settings document nor its copy at the API root could be loaded");
    } catch (...) {
        failure = std::current_exception();
    }
    co_return settleFailedAppSettings(failure);
}

QCoro::Task<bool> NetworkHelper::handleAppSettingsJson(QString url) const
{
    const LocalRepo repo;
    const std::optional<QString> storedUrl = repo.getAppSettingsJsonUrl();
    if (UIHelper::isStringNOE(url))
        url = storedUrl.value_or(QString());
    if (UIHelper::isStringNOE(url))
        co_return false;
    if (storedUrl == url && !repo.getAppSettingsData().isEmpty())
        co_return true;

    Endpoint download{.label = QStringLiteral("handleAppSettingsJson"), .kind = RequestType::GET_RAW, .path = url};
    try {
        const SessionFence session;
        const tk::Json body = co_await callEndpoint(std::move(download));
        if (session.holds()) {
            // Throws for a document that does not read, keeping the cached one.
            (void)LocalRepo().setAppSettingsJsonData(QString::fromUtf8(tk::dumpJson(body)));
            (void)LocalRepo().setAppSettingsJsonUrl(url);
        }
        co_return true;
    } catch (const FetchDataException& error) {
        dLog(QStringLiteral("handleAppSettingsJson - Primary URL failed: ") + error.toString());
    }
    co_return co_await appSettingsFallback();
}

QCoro::Task<bool> NetworkHelper::appSettingsFallback() const
{
    try {
        const SessionFence session;
        const tk::Json body = co_await callEndpoint(kAppSettingsFallback);
        if (session.holds())
            (void)LocalRepo().setAppSettingsJsonData(QString::fromUtf8(tk::dumpJson(body)));
        co_return true;
    } catch (const FetchDataException& error) {
        dLog(QStringLiteral("_appSettingsFallback - Failed: ") + error.toString());
    }
    co_return false;
}

QCoro::Task<RemoteFirebaseData> NetworkHelper::getClientFirebaseDetails(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetClientFirebaseDetails, std::move(queries));
    co_return endpoint_result::modelFromBody<FirebaseDetailsResponseModel>(body).data;
}

QCoro::Task<QString> NetworkHelper::getFirebaseAuthToken() const
{
    const tk::Json body = co_await callEndpoint(kGetFirebaseAuthToken);
    co_return tk::StrictReader(endpoint_result::objectBody(body)).text("result");
}
