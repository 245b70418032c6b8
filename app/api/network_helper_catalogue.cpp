#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/models/accounts/user_profile.h"
#include "toolkit/json/format_error.h"

namespace {

const Endpoint kGetUserProfile{.label = QStringLiteral("getUserData"),
                               .kind = RequestType::GET,
                               .path = QStringLiteral("get/get_user_dt"),
                               .plainResponse = true,
                               .skipHeaders = true};

} // namespace

QCoro::Task<UserProfile> NetworkHelper::getUserProfile(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetUserProfile, std::move(queries));
    const tk::Json& profiles = endpoint_result::listAt(body, "data");
    if (profiles.empty())
        throw tk::FormatError("expected a profile, got an empty list", "data");
    try {
        co_return UserProfile::fromJson(profiles.front());
    } catch (const tk::FormatError& error) {
        throw error.within("data[0]");
    }
}
