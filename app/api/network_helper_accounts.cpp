#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/helpers/logging_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/sign_in_response.h"
#include "toolkit/json/format_error.h"
#include "toolkit/text/dart_text.h"

namespace {

const Endpoint kReviewUserLogin{.label = QStringLiteral("userLogin"),
                                .kind = RequestType::POST,
                                .path = QStringLiteral("post/userLogin"),
                                .skipHeaders = true};

} // namespace

QCoro::Task<SignInData> NetworkHelper::reviewUserLogin(tk::Json body) const
{
    dLog(tk::dartText(body));
    const ApiResponse response = co_await sendEndpoint(kReviewUserLogin, std::move(body));
    if (response.statusCode != 200)
        throw CustomException(tk::Json(QString()));
    const SignInResponse login = endpoint_result::modelFromBody<SignInResponse>(response.data);
    if (!login.data)
        throw tk::FormatError("expected an object, got null", "data");
    co_return *login.data;
}
