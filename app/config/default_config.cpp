#include "app/config/default_config.h"

#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "config/build_settings.h"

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

} // namespace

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
