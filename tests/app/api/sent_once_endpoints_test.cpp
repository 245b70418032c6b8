#include "tests/app/api/api_fixture.h"

#include "app/api/custom_network_exception.h"
#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/models/payments/create_order_response_model.h"

#include <nlohmann/json.hpp>

namespace {

using ts::FakeReply;

// One endpoint method that changes something on the server.
struct SentOnceCall {
    const char* method;
    QByteArray verb;
    QString path;
    QCoro::Task<> (*call)();
};

QCoro::Task<> toggleSavedQuestion()
{
    tk::Json body = {{"question_id", "q1"}, {"test_series_id", "40"}, {"test_id", "7101"}};
    const QString questionId = QStringLiteral("q1");
    (void)co_await NetworkHelper().toggleQuestion(std::move(body), questionId);
}

QCoro::Task<> toggleVideoCompletion()
{
    tk::Json body = {{"item_id", "12"}, {"item_type", "10"}, {"video_id", "901"}};
    (void)co_await NetworkHelper().markVideoAsComplete(std::move(body));
}

QCoro::Task<> createGatewayOrder()
{
    tk::Json body = {{"gatewayType", "razorpay"}, {"currency", "INR"}, {"userid", "41"}, {"itemid", "12"}};
    (void)co_await NetworkHelper().createOrder(std::move(body), false);
}

QCoro::Task<> cancelGatewayOrder()
{
    const QString orderId = QStringLiteral("order_9");
    (void)co_await NetworkHelper().cancelOrder(orderId);
}

// The text of the API error `call` ends with.
QString sentOnceFailureOf(QCoro::Task<> (*call)())
{
    try {
        ts::runTask(call());
    } catch (const CustomNetworkException& error) {
        return error.toString();
    }
    return QStringLiteral("no failure");
}

} // namespace

// A connection that closes before the answer fails the call with the
// standard message, and the server saw the request once: a toggle is not
// flipped back, nor an order made twice, behind the caller's back.
TEST_F(ApiTest, ALostAnswerToAToggleOrAnOrderFailsAndIsNeverSentAgain)
{
    signIn(QStringLiteral("tok-1"), QStringLiteral("41"));
    server.on("GET", "/api/warm", FakeReply::json({{"status", 200}}));
    const SentOnceCall calls[] = {
        {"toggleQuestion", "POST", QStringLiteral("/api/Test_Series/toggleSaveQuestion"), toggleSavedQuestion},
        {"markVideoAsComplete", "POST", QStringLiteral("/api/post/toggleMarkAsComplete"), toggleVideoCompletion},
        {"createOrder", "POST", QStringLiteral("/api/post/createorderv2"), createGatewayOrder},
        {"cancelOrder", "PUT", QStringLiteral("/api/payments/orders/order_9/cancel"), cancelGatewayOrder},
    };
    for (const SentOnceCall& each : calls) {
        SCOPED_TRACE(each.method);
        server.clearRequests();
        server.on(each.verb, each.path, FakeReply::drop());
        // A kept-alive connection, which Qt would send the request again on.
        (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("warm")));

        EXPECT_EQ(sentOnceFailureOf(each.call), QStringLiteral("Some error occured"));
        const QList<ts::RecordedRequest> sent = server.requestsTo(each.path);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.constFirst().method, each.verb);
        EXPECT_EQ(sent.constFirst().connection, server.requestsTo(u"/api/warm").constFirst().connection);
    }
}
