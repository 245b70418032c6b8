/*
 * Carries the payment traffic: billing address, coupons, orders, subscriptions, QR payments,
 * purchases and invoices. Most methods send the caller's map through callEndpoint and read the
 * reply into a model, but three steps do more. The address call adds the stored user's name, the
 * coupon call tidies the code and translates a 404, and orderPath checks an order id before it
 * becomes part of a path. The status and cancel calls take such an id, so an order has to exist
 * before they are of use. Apart from the coupon's 404, failures reach the awaiting caller
 * unchanged.
 */
#include "app/api/network_helper.h"

#include "app/api/api_end_points.h"
#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/endpoint.h"
#include "app/api/transport_error.h"
#include "app/helpers/outside_id.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/discount_response_model.h"
#include "app/models/payments/my_purchase_data_model.h"
#include "app/models/payments/my_purchase_response_model.h"
#include "app/models/payments/payment_status_response_model.h"
#include "app/models/payments/purchase_response_model.h"
#include "app/models/payments/qr_code_payment_model.h"
#include "app/models/payments/save_payment_address_response.h"
#include "app/storage/local_repo.h"
#include "toolkit/json/strict_reader.h"

#include <QUrl>

namespace {

const Endpoint kSavePaymentAddress{.label = QStringLiteral("savePaymentAddress"),
                                   .kind = RequestType::POST_RAW,
                                   .path = QStringLiteral("post/savepaymentaddressdetails")};
const Endpoint kGetDiscountCoupon{.label = QStringLiteral("getDiscountCoupon"),
                                  .path = QStringLiteral("get/featured_discounts_by_courseid"),
                                  .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kApplyDiscount{.label = QStringLiteral("applyDiscount"), .path = QStringLiteral("get/discount_coupon")};
// Leaves base at its default, unlike the two order endpoints below, so it is not tied to the app's
// own root.
const Endpoint kPostPurchase{
    .label = QStringLiteral("postPurchase"), .kind = RequestType::POST, .path = QStringLiteral("post/purchaseapiv5")};
// Orders are always made at the app's own root, also while a linked
// tenant's root is the current one.
const Endpoint kCreateOrder{.label = QStringLiteral("createOrder"),
                            .kind = RequestType::POST,
                            .path = QStringLiteral("post/createorderv2"),
                            .base = Endpoint::Base::AppRoot};
// Has the same label as kCreateOrder, so the label does not tell the two requests apart; the path
// does. The base must match too, or subscriptions would follow a linked tenant's root while orders
// do not.
const Endpoint kCreateSubscription{.label = QStringLiteral("createOrder"),
                                   .kind = RequestType::POST,
                                   .path = QStringLiteral("post/createSubscriptionForPayment"),
                                   .base = Endpoint::Base::AppRoot};
// The two order paths carry the order id; see orderPath.
const Endpoint kGetPaymentStatus{.label = QStringLiteral("getPaymentStatus"), .plainResponse = true};
// Has no path of its own, so it must go through orderPath and not straight to callEndpoint.
const Endpoint kCancelOrder{.label = QStringLiteral("cancelOrder"), .kind = RequestType::PUT, .plainResponse = true};
const Endpoint kCreateQRPayment{.label = QStringLiteral("createQRPayment"),
                                .kind = RequestType::POST_RAW,
                                .path = QStringLiteral("post/createQRCodeForPayment")};
const Endpoint kCheckQRCodePaymentStatus{.label = QStringLiteral("checkQRCodePaymentStatus"),
                                         .path = QStringLiteral("get/checkPaymentStatusForQRCode")};
const Endpoint kGetPurchases{.label = QStringLiteral("getPurchases"), .path = QStringLiteral("get/get_all_purchases")};
const Endpoint kGenerateInvoiceUrl{.label = QStringLiteral("generateInvoiceUrl"),
                                   .path = QStringLiteral("purchases/generate-invoice-url")};
const Endpoint kCancelSubscription{.label = QStringLiteral("cancelSubscription"),
                                   .kind = RequestType::POST_RAW,
                                   .path = QStringLiteral("ytsubscription/cancel-subscription"),
                                   .plainResponse = true};
const Endpoint kGetTelegramLink{.label = QStringLiteral("getTelegramLink"),
                                .path = QStringLiteral("telegram/fetchTelegramLink"),
                                .plainResponse = true};

// The gateway's order id as its one path segment. An id of another form
// ("..", or one a forged reply made up) is never sent: it could name
// another path of the API.
Endpoint orderPath(Endpoint endpoint, QString (*path)(const QString&), const QString& orderId)
{
    // The check has to come before the encoding, which is no substitute for it: percent-encoding
    // turns "a/b" into "a%2Fb" but leaves ".." as it is, because dots are not escaped.
    if (!isWellFormedOutsideId(orderId))
        throw TransportError(QStringLiteral("refused order id: not of the form the gateways give"));
    // endpoint is a by-value copy, so setting the path leaves the shared constant without one for
    // the next order. The encoded bytes are plain ASCII, which makes fromLatin1 lossless.
    endpoint.path = path(QString::fromLatin1(QUrl::toPercentEncoding(orderId)));
    return endpoint;
}

} // namespace

QCoro::Task<SavePaymentAddressResponse> NetworkHelper::savePaymentAddress(tk::Json body) const
{
    // An empty body is sent on as it is, without a name; the user record is read only when there
    // are address fields to complete.
    if (!body.empty()) {
        const std::optional<SignInData> user = LocalRepo().getUserData();
        // Replaces any name the caller supplied. With no stored user the field is still sent, as
        // an empty string.
        body["name"] = user ? user->name : QString();
    }
    const tk::Json reply = co_await callEndpoint(kSavePaymentAddress, std::move(body));
    co_return SavePaymentAddressResponse::fromMap(endpoint_result::objectBody(reply));
}

QCoro::Task<QList<DiscountDataModel>> NetworkHelper::getDiscountCoupon(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetDiscountCoupon, std::move(queries));
    // The entries are read straight into a list with no response type between. They have the same
    // type that applyDiscount returns for a single coupon.
    co_return endpoint_result::listFromData<DiscountDataModel>(body);
}

QCoro::Task<DiscountDataModel> NetworkHelper::applyDiscount(tk::Json queries) const
{
    // Normalizes the code in place before the map is moved into the request: " save10 " becomes
    // "SAVE10". A missing code, or one that is not a string, is left alone for the server to
    // judge.
    if (const auto code = queries.find("coupon_code"); code != queries.end() && code->is_string()) {
        *code = code->get<QString>().toUpper().trimmed();
    }
    // Declared outside the try so that the reply is read after it. The handler thus covers the
    // request alone, and an unreadable reply is not reported as an invalid coupon.
    tk::Json body;
    try {
        body = co_await callEndpoint(kApplyDiscount, std::move(queries));
    } catch (const FetchDataException& error) {
        // The server answers an unknown or expired code with 404.
        if (error.response() && error.response()->statusCode == 404) {
            // Replaces the network error with a message the user can be shown. Do not await
            // anything in this handler: C++ forbids co_await inside a catch block.
            throw CustomException(tk::Json(QStringLiteral("Invalid Coupon")));
        }
        // Rethrows the original exception with its type intact. This covers other statuses, such
        // as 500, and errors that carry no response, which is why response() is tested before
        // statusCode is read.
        throw;
    }
    co_return endpoint_result::modelFromBody<DiscountResponseModel>(body).discount;
}

QCoro::Task<PurchaseResponseModel> NetworkHelper::postPurchase(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kPostPurchase, std::move(body));
    co_return endpoint_result::modelFromBody<PurchaseResponseModel>(reply);
}

// The flag chooses only the endpoint. Both kinds go out as a POST to the app's root and come back
// as the same model, so the body must already suit the chosen path.
QCoro::Task<CreateOrderResponseModel> NetworkHelper::createOrder(tk::Json body, bool subscription) const
{
    const tk::Json reply = co_await callEndpoint(subscription ? kCreateSubscription : kCreateOrder, std::move(body));
    co_return endpoint_result::modelFromBody<CreateOrderResponseModel>(reply);
}

QCoro::Task<PaymentStatusResponseModel> NetworkHelper::getPaymentStatus(QString orderId) const
{
    // A refused id throws here, before anything is sent. As this is a coroutine, the caller meets
    // the TransportError when awaiting the task, not at the call.
    Endpoint endpoint = orderPath(kGetPaymentStatus, ApiEndPoints::getPaymentStatusApi, orderId);
    const tk::Json body = co_await callEndpoint(std::move(endpoint));
    co_return endpoint_result::modelFromBody<PaymentStatusResponseModel>(body);
}

QCoro::Task<CustomResponseModel> NetworkHelper::cancelOrder(QString orderId) const
{
    // The older entry point sends a PUT's (empty) parameter map as the JSON
    // body "{}".
    Endpoint endpoint = orderPath(kCancelOrder, ApiEndPoints::cancelOrderWithFailedPaymentApi, orderId);
    // The second argument is left out because the id in the path is all the request needs from the
    // caller.
    const tk::Json body = co_await callEndpoint(std::move(endpoint));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(body);
}

QCoro::Task<QRCodePaymentModel> NetworkHelper::createQRPayment(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kCreateQRPayment, std::move(body));
    co_return endpoint_result::modelFromData<QRCodePaymentModel>(reply);
}

QCoro::Task<bool> NetworkHelper::checkQRCodePaymentStatus(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kCheckQRCodePaymentStatus, std::move(queries));
    // The answer is the reply's own "data" flag: {"data": false} gives false. So false is a real
    // answer about the payment, while a failed request is an exception; a polling caller must keep
    // the two apart.
    co_return tk::StrictReader(endpoint_result::objectBody(body)).boolean("data");
}

// nullopt and an empty list are different results, so test the optional before reading the
// purchases.
QCoro::Task<std::optional<QList<MyPurchaseDataModel>>> NetworkHelper::getPurchases(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetPurchases, std::move(queries));
    co_return endpoint_result::modelFromBody<MyPurchaseResponseModel>(body).data;
}

QCoro::Task<QString> NetworkHelper::generateInvoiceUrl(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGenerateInvoiceUrl, std::move(queries));
    // Reads two levels down: {"data": {"url": "x"}} gives "x". Only the string is returned;
    // nothing is downloaded here.
    co_return tk::StrictReader(endpoint_result::objectBody(body)).object("data").text("url");
}

QCoro::Task<CustomResponseModel> NetworkHelper::cancelSubscription(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kCancelSubscription, std::move(body));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(reply);
}

// Returns the general response model, not the link alone, so the caller has to take the link out
// of it. cancelOrder and cancelSubscription return the same type.
QCoro::Task<CustomResponseModel> NetworkHelper::getTelegramLink(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTelegramLink, std::move(queries));
    co_return endpoint_result::modelFromBody<CustomResponseModel>(body);
}
