#include "tests/app/api/endpoints/commerce/commerce_fixture.h"
#include "tests/app/api/endpoints/commerce/commerce_samples.h"

#include "app/api/custom_response_model.h"
#include "app/api/transport_error.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/my_purchase_data_model.h"
#include "app/models/payments/payment_status_response_model.h"
#include "app/models/payments/purchase_response_model.h"
#include "app/models/payments/qr_code_payment_model.h"
#include "app/models/payments/save_payment_address_response.h"

#include <array>

namespace {

using samples::json;
using ts::FakeReply;

const auto kPaymentRows = std::to_array<EndpointRow>({
    {.method = "savePaymentAddress",
     .verb = "POST",
     .path = "post/savepaymentaddressdetails",
     .carrier = Carrier::json,
     .params = json(R"({"address":"12 MG Road","city":"Pune","quantity":"1","item_type":"5","amount":"499"})"),
     .reply = json(R"({"status":200,"message":"Saved","data":57})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const SavePaymentAddressResponse reply = co_await kApi.savePaymentAddress(std::move(params));
         co_return QString::number(reply.status) + u' ' + QString::number(reply.data);
     },
     .expected = "200 57",
     // Without a signed-in user the name is empty.
     .sent = json(R"({"address":"12 MG Road","city":"Pune","quantity":"1","item_type":"5","amount":"499","name":""})")},
    {.method = "getDiscountCoupon",
     .verb = "GET",
     .path = "get/featured_discounts_by_courseid",
     .carrier = Carrier::query,
     .params = json(R"({"courseid":"12","folder_wise_course":"0"})"),
     .reply = samples::statusMessage(tk::Json::array({samples::couponJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<DiscountDataModel> coupons = co_await kApi.getDiscountCoupon(std::move(params));
         co_return firstOf(coupons, [](const DiscountDataModel& coupon) -> QString { return coupon.couponCode; });
     },
     .expected = "1 NEW10",
     .afterCreated = wholeBody(samples::statusMessage(tk::Json::array({samples::couponJson()})))},
    {.method = "applyDiscount",
     .verb = "GET",
     .path = "get/discount_coupon",
     .carrier = Carrier::query,
     .params = json(R"({"coupon_code":"  new10 ","user_id":"41","item_type":"1","item_id":"12"})"),
     .reply =
         [] {
             tk::Json reply = json(R"({"status":"200"})");
             reply["discount"] = samples::couponJson();
             return reply;
         }(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const DiscountDataModel coupon = co_await kApi.applyDiscount(std::move(params));
         co_return tk::dartText(coupon.percentOff);
     },
     .expected = "10",
     .sent = json(R"({"coupon_code":"NEW10","user_id":"41","item_type":"1","item_id":"12"})")},
    {.method = "postPurchase",
     .verb = "POST",
     .path = "post/purchaseapiv5",
     .carrier = Carrier::form,
     .params = json(R"({"userid":"41","itemid":"12","transactionid":"0","itemtype":"1","amount":"499",)"
                    R"("is_studymaterial_selected":"0","is_book_selected":"0","pricing_plan_id":"-1",)"
                    R"("dorrinvale_teacher_id":""})"),
     .reply = json(R"({"status":200,"message":"Recorded","data":901})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return QString::number((co_await kApi.postPurchase(std::move(params))).data);
     },
     .expected = "901"},
    {.method = "createOrder",
     .verb = "POST",
     .path = "post/createorderv2",
     .carrier = Carrier::form,
     .params = json(R"({"gatewayType":"razorpay","currency":"INR","userid":"41","itemid":"12","itemtype":"1"})"),
     .reply = json(R"({"status":200,"order_id":"order_9","amount":"499.00","gateway":"CashFree"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const CreateOrderResponseModel order = co_await kApi.createOrder(std::move(params), false);
         co_return order.orderId.value_or(QString()) + u' ' + tk::dartText(order.amount) + u' ' +
             paymentGatewayName(order.gateway);
     },
     .expected = "order_9 499.0 cashfree"},
    {.method = "createOrder for a subscription",
     .verb = "POST",
     .path = "post/createSubscriptionForPayment",
     .carrier = Carrier::form,
     .params = json(R"({"userid":"41","itemid":"12","subscription_plan_id":"plan_1"})"),
     .reply = json(R"({"status":200,"subscription_id":"sub_1"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const CreateOrderResponseModel order = co_await kApi.createOrder(std::move(params), true);
         co_return order.subscriptionId.value_or(QString()) + u' ' + paymentGatewayName(order.gateway);
     },
     .expected = "sub_1 razorpay"},
    {.method = "getPaymentStatus",
     .verb = "GET",
     .path = "payments/orders/order_9/status",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = json(R"({"msg":"Done","data":{"orderId":"order_9","itemId":12,"status":"processed"}})"),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         const PaymentStatusResponseModel reply = co_await kApi.getPaymentStatus(QStringLiteral("order_9"));
         co_return QString::number(reply.status) + u' ' + reply.message + u' ' + reply.data->itemId + u' ' +
             paymentStatusName(reply.data->status);
     },
     .expected = "200 Done 12 PROCESSED"},
    {.method = "cancelOrder",
     .verb = "PUT",
     .path = "payments/orders/order_9/cancel",
     .carrier = Carrier::json,
     .params = tk::Json::object(),
     .reply = json(R"({"status":200,"message":"Cancelled"})"),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return (co_await kApi.cancelOrder(QStringLiteral("order_9"))).message;
     },
     .expected = "Cancelled"},
    {.method = "createQRPayment",
     .verb = "POST",
     .path = "post/createQRCodeForPayment",
     .carrier = Carrier::json,
     .params = json(
         R"({"currency":"INR","userid":"41","itemid":"12","amount":"499","notes":{"address_id":"","item_type":1}})"),
     .reply = json(R"({"status":200,"data":{"qr_code":"https://cdn.example.com/qr.png","id":"qr_1"}})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QRCodePaymentModel session = co_await kApi.createQRPayment(std::move(params));
         co_return session.id + u' ' + session.qrCode;
     },
     .expected = "qr_1 https://cdn.example.com/qr.png"},
    {.method = "checkQRCodePaymentStatus",
     .verb = "GET",
     .path = "get/checkPaymentStatusForQRCode",
     .carrier = Carrier::query,
     .params = json(R"({"qrCodeId":"qr_1"})"),
     .reply = json(R"({"status":200,"data":true})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await kApi.checkQRCodePaymentStatus(std::move(params)));
     },
     .expected = "true"},
    {.method = "getPurchases",
     .verb = "GET",
     .path = "get/get_all_purchases",
     .carrier = Carrier::query,
     .params = json(R"({"userid":"41"})"),
     .reply = samples::statusMessage(tk::Json::array({samples::purchaseJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const std::optional<QList<MyPurchaseDataModel>> purchases = co_await kApi.getPurchases(std::move(params));
         co_return firstOf(*purchases, [](const MyPurchaseDataModel& purchase) -> QString {
             return purchase.subscriptionStatus.value_or(QString()) + u' ' +
                    purchase.testseriesdt->front().title.get<QString>();
         });
     },
     .expected = "1 ACTIVE SSC Mock"},
    {.method = "getPurchases without a list",
     .verb = "GET",
     .path = "get/get_all_purchases",
     .carrier = Carrier::query,
     .params = json(R"({"userid":"41"})"),
     .reply = json(R"({"status":200,"message":"No purchases"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await kApi.getPurchases(std::move(params))) ? QStringLiteral("a list") : QStringLiteral("none");
     },
     .expected = "none"},
    {.method = "generateInvoiceUrl",
     .verb = "GET",
     .path = "purchases/generate-invoice-url",
     .carrier = Carrier::query,
     .params = json(R"({"purchaseId":"77"})"),
     .reply = json(R"({"status":200,"data":{"url":"https://invoices.example.com/77.pdf"}})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return co_await kApi.generateInvoiceUrl(std::move(params));
     },
     .expected = "https://invoices.example.com/77.pdf"},
    {.method = "cancelSubscription",
     .verb = "POST",
     .path = "ytsubscription/cancel-subscription",
     .carrier = Carrier::json,
     .params = json(R"({"item_id":"12","item_type":"10"})"),
     .reply = json(R"({"status":200,"message":"Subscription cancelled"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await kApi.cancelSubscription(std::move(params))).message;
     },
     .expected = "Subscription cancelled"},
    {.method = "getTelegramLink",
     .verb = "GET",
     .path = "telegram/fetchTelegramLink",
     .carrier = Carrier::query,
     .params = json(R"({"item_type":"1","item_id":"12"})"),
     .reply = json(R"({"status":404,"message":"Not ready"})"),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return QString::number((co_await kApi.getTelegramLink(std::move(params))).status);
     },
     .expected = "404"},
});

QString couponFailure(tk::Json queries)
{
    try {
        (void)ts::runTask(kApi.applyDiscount(std::move(queries)));
    } catch (const CustomException& error) {
        return QStringLiteral("CustomException: ") + error.toString();
    } catch (const FetchDataException& error) {
        return QStringLiteral("FetchDataException: ") + error.toString();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST_F(CommerceTest, PaymentEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kPaymentRows);
}

TEST_F(CommerceTest, AnUnknownCouponIsInvalidAndOtherFailuresStayFetchErrors)
{
    const tk::Json queries = json(R"({"coupon_code":"X","user_id":"41","item_type":"1","item_id":"12"})");
    const struct {
        FakeReply reply;
        const char* expected;
    } cases[] = {
        {FakeReply::json(json(R"({"message":"No such coupon"})"), 404), "CustomException: Invalid Coupon"},
        {FakeReply::json(json(R"({"message":"Server is busy"})"), 500), "FetchDataException: Server is busy"},
        {FakeReply::drop(), "FetchDataException: Some error occured"},
    };
    for (const auto& [reply, expected] : cases) {
        server.on("GET", "/api/get/discount_coupon", reply);
        EXPECT_EQ(couponFailure(queries), expected);
    }
}

TEST_F(CommerceTest, TheDeliveryAddressCarriesTheSignedInUsersName)
{
    (void)LocalRepo().setUserData(SignInData{.userid = "41", .token = "t", .name = "Asha Rao"});
    server.on("POST", "/api/post/savepaymentaddressdetails",
              FakeReply::json(json(R"({"status":200,"message":"","data":1})")));

    (void)ts::runTask(kApi.savePaymentAddress(json(R"({"address":"12 MG Road","name":"typed"})")));
    (void)ts::runTask(kApi.savePaymentAddress(tk::Json::object()));

    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[0].json(), json(R"({"address":"12 MG Road","name":"Asha Rao"})"));
    EXPECT_EQ(server.requests()[1].json(), tk::Json::object());
}

TEST_F(CommerceTest, OrdersGoToTheAppsOwnRootWhileALinkedTenantIsCurrent)
{
    FlavorConfig::instance().baseUrl = server.url(QStringLiteral("tenant/")).toString();
    server.on("POST", "/api/post/createSubscriptionForPayment", FakeReply::json(json(R"({"status":200})")));

    (void)ts::runTask(kApi.createOrder(json(R"({"userid":"41"})"), true));

    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().path, QStringLiteral("/api/post/createSubscriptionForPayment"));
}

TEST_F(CommerceTest, AnOrderIdOfAnotherFormIsNeverSent)
{
    server.onPrefix("GET", "/api/payments/orders/", FakeReply::json(json(R"({"status":200})")));
    server.onPrefix("PUT", "/api/payments/orders/", FakeReply::json(json(R"({"status":200})")));
    for (const char* id : {"a/b?c", "..", "order_1/../../get/items", "%2F", "", "order\n1"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW((void)ts::runTask(kApi.getPaymentStatus(QString::fromUtf8(id))), TransportError);
        EXPECT_THROW((void)ts::runTask(kApi.cancelOrder(QString::fromUtf8(id))), TransportError);
    }
    EXPECT_EQ(server.requestCount(), 0);

    (void)ts::runTask(kApi.getPaymentStatus(QStringLiteral("order_Lm-7Qx2")));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().target, QByteArray("/api/payments/orders/order_Lm-7Qx2/status"));
}
