#include "app/config/default_config.h"

#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "app/config/api_root_switch.h"
#include "app/config/flavor_config.h"
#include "app/core/errors/client_side_logger.h"
#include "app/core/errors/error_logger.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "app/storage/utility.h"
#include "config/build_settings.h"

#include <span>
#include <string_view>

namespace {

bool isBlank(const std::optional<QString>& text)
{
    return !text || UIHelper::isStringNOE(*text);
}

QCoro::Task<SignInData> logReviewAccountIn()
{
    tk::Json body = tk::Json::object();
    body["email"] = QString::fromUtf8(settings::kReviewEmail);
    body["password"] = QString::fromUtf8(settings::kReviewPassword);
    body["devicetoken"] = LocalRepo().getFirebaseToken();
    body["mydeviceid"] = co_await Utility().getDeviceId();
    co_return co_await NetworkHelper().reviewUserLogin(std::move(body));
}

QStringList settingList(std::span<const std::string_view> values)
{
    QStringList list;
    for (std::string_view value : values)
        list.append(QString::fromUtf8(value.data(), qsizetype(value.size())));
    return list;
}

} // namespace

const QStringList& DefaultConfig::testerEmails()
{
    static const QStringList emails = settingList(settings::kTesterEmails);
    return emails;
}

const QStringList& DefaultConfig::testerPhoneNumbers()
{
    static const QStringList numbers = settingList(settings::kTesterPhoneNumbers);
    return numbers;
}

bool DefaultConfig::isTester(const SignInData& user)
{
    return testerEmails().contains(user.email) || testerPhoneNumbers().contains(user.phone);
}

QCoro::Task<> DefaultConfig::checkForTestUser()
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (user && isTester(*user))
        FlavorConfig::instance().testMode = true;
    co_return;
}

QCoro::Task<> DefaultConfig::checkForGuestUser()
{
    if (LocalRepo().isGuestUser().value_or(false))
        FlavorConfig::instance().guestMode = true;
    co_return;
}

QCoro::Task<> DefaultConfig::handleRemoteAppConfiguration()
{
    FlavorConfig& config = FlavorConfig::instance();
    std::exception_ptr failure;
    try {
        const SessionFence session;
        const ConfigurationModel fetched = co_await NetworkHelper().getConfiguration();
        config.remoteAppConfig = fetched;
        // The document carries the user's own switches ("user_blocked").
        if (session.holds())
            (void)LocalRepo().setConfiguration(fetched);
        setConfigurationDataToFlavorConfig(fetched);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }

    const std::optional<ConfigurationModel> cached = LocalRepo().getConfiguration();
    tk::Json context = tk::Json::object();
    context["cached_config_available"] = cached.has_value();
    if (!cached) {
        ErrorLogger::log(AppErrorCode::startup_configNoCache, std::move(context), failure);
        std::rethrow_exception(failure);
    }
    config.remoteAppConfig = cached;
    setConfigurationDataToFlavorConfig(*cached);
    ErrorLogger::log(AppErrorCode::startup_configDegraded, std::move(context), failure);
}

void DefaultConfig::setConfigurationDataToFlavorConfig(const ConfigurationModel& configuration)
{
    FlavorConfig& config = FlavorConfig::instance();
    const CourseRemoteConfig& course = configuration.courseRemoteConfig;
    config.vodTitle = course.VOD_TITLE.value_or(QStringLiteral("VOD"));
    config.showDateTimeInCourseContent = isOn(course.SHOW_DATE_TIME_IN_PAID_COURSE_RECORD_ADAPTER);
    config.dateTimeInRecorded = isOn(course.SHOW_DATE_TIME_IN_PAID_COURSE_RECORD_ADAPTER);
    config.showCourseValidityInDescription = isOn(course.ENABLE_COURSE_VALIDITY);
}

HeaderList DefaultConfig::getRefererHeader()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    const RemoteText referer = configuration ? configuration->basicRemoteConfig.PLAYER_REFERAL_CODE : std::nullopt;
    return {{"Referer", headerText(referer.value_or(QString::fromUtf8(settings::kDefaultMediaReferer)))}};
}

void DefaultConfig::configureClientSideLogger(const QString& line)
{
    ::configureClientSideLogger(line);
}

QCoro::Task<> DefaultConfig::setupHalvorineApp(HalvorineData institute)
{
    co_await LocalRepo().setHalvorineAppData(institute);
    const QString apiUrl = Security::decrypt(institute.apiUrl.value_or(QString()));
    const QString root = UIHelper::isStringNOE(apiUrl) ? QString() : acceptedApiRoot(apiUrl);

    FlavorConfig& config = FlavorConfig::instance();
    const QString databaseUrl = institute.firebaseDetails.databaseURL.value_or(QString());
    if (!UIHelper::isStringNOE(databaseUrl))
        config.firebaseUrl = databaseUrl.endsWith(QLatin1Char('/')) ? databaseUrl : databaseUrl + QLatin1Char('/');
    if (!root.isEmpty()) {
        config.baseUrl = root;
        config.baseUrlAlias = root;
        config.alternateBaseUrl = root;
    }
}

bool DefaultConfig::inReviewMode()
{
    const FlavorConfig& config = FlavorConfig::instance();
    return config.testMode.value_or(false) || config.guestMode.value_or(false);
}

QCoro::Task<HeaderList> DefaultConfig::getReviewCreds()
{
    FlavorConfig& config = FlavorConfig::instance();
    if (isBlank(config.reviewAuthToken) || isBlank(config.reviewAuthId)) {
        bool failed = false;
        SignInData account;
        try {
            account = co_await logReviewAccountIn();
        } catch (...) {
            failed = true;
        }
        if (failed)
            throw GeneralException(tk::Json(QStringLiteral("Some error occured")));
        config.reviewAuthId = account.userid;
        config.reviewAuthToken = account.token;
    }
    co_return HeaderList{{"Authorization", headerText(config.reviewAuthToken.value_or(QString()))},
                         {"User-ID", headerText(config.reviewAuthId.value_or(QString()))}};
}
