#include "app/config/api_root_switch.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/remote_firebase_data.h"
#include "config/runtime_settings.h"
#include "platform/firebase/common/url_policy.h"

#include <QUrl>

#include <stdexcept>

namespace {

// The root the test-pass area replaced; kept only while in the area.
std::optional<QString>& rootBeforeTestPass()
{
    static std::optional<QString> root;
    return root;
}

} // namespace

QString acceptedApiRoot(QString root)
{
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (!firebase::isAllowedUrl(QUrl(root, QUrl::StrictMode)))
        throw std::invalid_argument("an API root must be an https URL with a host");
    return root;
}

void restoreBaseUrl()
{
    FlavorConfig& config = FlavorConfig::instance();
    if (UIHelper::isStringNOE(config.baseUrlAlias.value_or(QString())))
        return;
    config.baseUrl = config.baseUrlAlias;
    config.temporaryFirebaseUrl.reset();
    config.currentLinkedCourseId.reset();
    rootBeforeTestPass().reset();
}

void switchToTestPassRoot()
{
    if (isOnTestPassRoot())
        return;
    FlavorConfig& config = FlavorConfig::instance();
    rootBeforeTestPass() = config.baseUrl;
    config.baseUrl = settings::testPassApiRoot();
}

bool isOnTestPassRoot()
{
    return FlavorConfig::instance().baseUrl == settings::testPassApiRoot();
}

QString clientApiUrl()
{
    const FlavorConfig& config = FlavorConfig::instance();
    if (isOnTestPassRoot() && rootBeforeTestPass())
        return *rootBeforeTestPass();
    return config.baseUrl.value_or(QString());
}

QCoro::Task<> setNewBaseUrlForLinkedCourses(QString url, QString linkedCourseId, bool isEncrypted)
{
    const QString root = acceptedApiRoot(isEncrypted ? Security::decrypt(url) : url);

    FlavorConfig& config = FlavorConfig::instance();
    config.currentLinkedCourseId = linkedCourseId;
    config.baseUrl = root;
    // Until the new institute's database is known, nothing may keep talking
    // to the previous one under the new institute's courses.
    config.temporaryFirebaseUrl.reset();

    tk::Json queries = tk::Json::object();
    queries["client_api_url"] = QUrl(root).host();
    queries["linked_course_id"] = linkedCourseId;
    const RemoteFirebaseData details = co_await NetworkHelper().getClientFirebaseDetails(std::move(queries));
    // A reply that arrives after another switch or a restore belongs to a
    // course that is no longer open.
    if (config.baseUrl == root && config.currentLinkedCourseId == linkedCourseId)
        config.temporaryFirebaseUrl = details.databaseURL;
}
