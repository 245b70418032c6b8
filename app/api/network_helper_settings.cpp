#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/models/config/firebase_details_response_model.h"

namespace {

const Endpoint kGetClientFirebaseDetails{.label = QStringLiteral("getFirebaseDetailsApi"),
                                         .kind = RequestType::GET,
                                         .path = QStringLiteral("get/get_client_firebase_details"),
                                         .base = Endpoint::Base::AppRoot,
                                         .plainResponse = true};

} // namespace

QCoro::Task<RemoteFirebaseData> NetworkHelper::getClientFirebaseDetails(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetClientFirebaseDetails, std::move(queries));
    co_return endpoint_result::modelFromBody<FirebaseDetailsResponseModel>(body).data;
}
