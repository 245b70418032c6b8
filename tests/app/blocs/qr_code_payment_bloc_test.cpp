/*
 * Runs the QR code payment bloc against the fake server. A creation first saves the address, if
 * there is one, and then asks for a session; polls of that session end it or leave it waiting.
 * States are turned into short texts, so an expected sequence reads as a list of strings. The
 * fixture's bloc lives for a whole test and remembers its session, so the order of events matters,
 * and replies stay in force until replaced. Coupon, user data and roots come from LocalRepo and
 * FlavorConfig, which must be filled before the event is sent.
 */
#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"

#include "app/models/accounts/sign_in_data.h"
#include "app/models/payments/discount_data_model.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/purchase_samples.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/courses/course_samples.h"

#include <QStringList>

#include <chrono>
#include <type_traits>
#include <vector>

namespace {

using ts::FakeReply;
using namespace std::chrono_literals;

// Paths under the server's own root. The first test registers the two POST endpoints once more
// under "/tenant/".
const QString kQRAddressPath = QStringLiteral("/api/post/savepaymentaddressdetails");
const QString kQRCreatePath = QStringLiteral("/api/post/createQRCodeForPayment");
const QString kQRStatusPath = QStringLiteral("/api/get/checkPaymentStatusForQRCode");

// Keeps just what the tests compare: id and picture for a created session, the message for an
// error, and a bare name for the rest.
QString qrStateText(const QRCodePaymentState& state)
{
    return std::visit(
        [](const auto& value) -> QString {
            using S = std::decay_t<decltype(value)>;
            // The last branch names no type, so a state added to the variant later would read as
            // "TimeOver" until it gets a branch here.
            if constexpr (std::is_same_v<S, QRCodePaymentInitialState>)
                return QStringLiteral("Initial");
            else if constexpr (std::is_same_v<S, QRCodePaymentLoadingState>)
                return QStringLiteral("Loading");
            else if constexpr (std::is_same_v<S, QRCodePaymentCreatedState>)
                return QStringLiteral("Created: ") + value.session.id + u' ' + value.session.qrCode;
            else if constexpr (std::is_same_v<S, QRCodePaymentSuccessfullState>)
                return QStringLiteral("Successfull");
            else if constexpr (std::is_same_v<S, QRCodePaymentErrorState>)
                return QStringLiteral("Error: ") + value.message;
            else
                return QStringLiteral("TimeOver");
        },
        state);
}

// The id goes into both fields, so the text of a created state tells sessions apart twice. The
// std::string is needed because two character pointers cannot be joined with a plus.
FakeReply qrSessionReply(const char* id)
{
    return FakeReply::json(
        {{"status", 200},
         {"message", "QR code created"},
         {"data", {{"qr_code", std::string("https://pay.example.com/") + id + ".png"}, {"id", id}}}});
}

// The answer is a JSON boolean; the poll test shows that the text "true" ends in an error instead.
FakeReply qrPaidReply(bool paid)
{
    return FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", paid}});
}

// Every choice a purchase can carry, with a book; a course, whose address is
// saved all the same.
CommonPaymentModel fullQRPurchase()
{
    CommonPaymentModel model = samples::fullCoursePurchase();
    // With the material off and the book on, the two flags differ in the request, so a mix-up
    // between them would show.
    model.isStudyMaterialSelected = false;
    model.isBookSelected = true;
    return model;
}

class QRCodePaymentBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The same user is also stored as user data on the next line, because the name in it is
        // added to the address that is sent.
        signIn(QStringLiteral("t0k"), QStringLiteral("41"));
        (void)LocalRepo().setUserData(SignInData{.userid = "41", .token = "t0k", .name = "Asha Rao"});
        // Defaults for a session that can be made but is not paid yet. A test replaces only the
        // reply it is about.
        server.on("POST", kQRCreatePath, qrSessionReply("qr_1"));
        server.on("GET", kQRStatusPath, qrPaidReply(false));
    }

    // The texts of the states `bloc` emits for `events`.
    QStringList statesOf(const std::vector<QRCodePaymentEvent>& events, std::size_t count)
    {
        // With a count of 0 the expected list is empty, which is how a test shows that an event
        // leads to no state.
        QStringList texts;
        for (const QRCodePaymentState& state : ts::statesAfter(bloc, events, count))
            texts.append(qrStateText(state));
        return texts;
    }

    // A session "qr_1" made for a bare purchase.
    void createSession()
    {
        // The fatal check leaves only this helper, not the test that called it.
        ASSERT_EQ(statesOf({CreateQRPaymentEvent{.purchase = samples::bareCoursePurchase()}}, 2),
                  (QStringList{"Loading", "Created: qr_1 https://pay.example.com/qr_1.png"}));
    }

    // Read straight from the bloc, for use after a wait in which nothing should have changed.
    [[nodiscard]] QString stateNow() const { return qrStateText(bloc.state()); }

    // GoogleTest builds a new fixture for each test, so a session never carries over between
    // tests, only between the steps of one.
    QRCodePaymentBloc bloc{NetworkHelper()};
};

// Bodies are compared as dumped text, so the order of the fields counts as well as their values.
TEST_F(QRCodePaymentBlocTest, TheSessionRequestCarriesThePurchaseAndItsNotesInOrder)
{
    server.on("POST", kQRAddressPath, FakeReply::json({{"status", 200}, {"message", "Saved"}, {"data", 57}}));
    FlavorConfig& config = FlavorConfig::instance();
    config.baseUrl = server.url(QStringLiteral("tenant/")).toString();
    const QString ownRoot = apiRoot();
    const QString tenantRoot = *config.baseUrl;
    // The two roots must differ for this test to tell them apart: the notes of the bare purchase
    // name the tenant's root and those of the full one the alias, although both requests go to the
    // tenant's paths.
    config.baseUrlAlias = ownRoot;
    // The tenant's root is the current one, so requests go there.
    const QString tenantCreatePath = QStringLiteral("/tenant/post/createQRCodeForPayment");
    const QString tenantAddressPath = QStringLiteral("/tenant/post/savepaymentaddressdetails");
    server.on("POST", tenantCreatePath, qrSessionReply("qr_1"));
    server.on("POST", tenantAddressPath, FakeReply::json({{"status", 200}, {"message", "Saved"}, {"data", 57}}));

    // Shows the defaults: currency INR, pricing plan "-1", flags "0" and empty texts. The
    // subscription plan and the refer credits are left out altogether instead of being sent empty.
    // The item type is text in the body but a number in the notes.
    const std::string bareBody =
        R"({"currency":"INR","userid":"41","itemid":"202","itemtype":"1","coupon_code":"","amount":"2999",)"
        R"("is_studymaterial_selected":"0","is_book_selected":"0","upsell_items":"","installment_no":"",)"
        R"("pricing_plan_id":"-1","dorrinvale_teacher_id":"","is_extended":"0","is_testpass_selected":"0",)"
        R"("test_pass_mandatory":"0","notes":{"address_id":"","base_url":")" +
        tenantRoot.toStdString() +
        R"(","user_id":"41","item_type":1,"item_id":"202","amount":"2999","is_studymaterial_selected":"0",)"
        R"("is_book_selected":"0","upsell_items":"","installment_no":"","pricing_plan_id":"-1",)"
        R"("is_testpass_selected":"0","test_pass_mandatory":"0","coupon_code":""}})";
    // The two upsells become "81,82" and the two installments "1,2". The address_id 57 is the
    // `data` of the address reply, so the address has to be saved before the session is requested.
    // The coupon and the mandatory pass come from the local store, not from the event, and the
    // amount stays 2999 despite the coupon. Currency, teacher, extension and subscription plan do
    // not appear in the notes.
    const std::string fullBody =
        R"({"currency":"USD","userid":"41","itemid":"202","itemtype":"1","coupon_code":"NEW10","amount":"2999",)"
        R"("is_studymaterial_selected":"0","is_book_selected":"1","upsell_items":"81,82","installment_no":"1,2",)"
        R"("pricing_plan_id":"2011","dorrinvale_teacher_id":"T7","is_extended":"1","is_testpass_selected":"1",)"
        R"("test_pass_mandatory":"1","subscription_plan_id":"plan_9","refer_credits":"40",)"
        R"("notes":{"address_id":"57","base_url":")" +
        ownRoot.toStdString() +
        R"(","user_id":"41","item_type":1,"item_id":"202","amount":"2999","is_studymaterial_selected":"0",)"
        R"("is_book_selected":"1","upsell_items":"81,82","installment_no":"1,2","pricing_plan_id":"2011",)"
        R"("is_testpass_selected":"1","test_pass_mandatory":"1","coupon_code":"NEW10","refer_credits":"40"}})";

    const struct {
        const char* name;
        CreateQRPaymentEvent event;
        bool withCouponAndMandatoryPass;
        std::string body;
        // The expected body of the address request, or empty when none should be sent.
        std::string address;
    } cases[] = {
        {"no choice and no address", {.purchase = samples::bareCoursePurchase()}, false, bareBody, ""},
        {"every choice, a coupon, credits and an address",
         {.purchase = fullQRPurchase(), .address = {{"address", "12 MG Road"}, {"pincode", "411001"}}},
         true,
         fullBody,
         R"({"address":"12 MG Road","pincode":"411001","name":"Asha Rao"})"},
    };
    for (const auto& [name, event, withCouponAndMandatoryPass, body, address] : cases) {
        SCOPED_TRACE(name);
        (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
        (void)LocalRepo().remove(local_repo_keys::kTestpassMandatory);
        // Both entries were removed just above, so a case without them cannot pick up what an
        // earlier case or test stored.
        if (withCouponAndMandatoryPass) {
            (void)LocalRepo().setDiscountModel(DiscountDataModel::fromJson(samples::couponJson()));
            (void)LocalRepo::writeText(local_repo_keys::kTestpassMandatory, QStringLiteral("1"));
        }
        server.clearRequests();
        EXPECT_EQ(statesOf({event}, 2), (QStringList{"Loading", "Created: qr_1 https://pay.example.com/qr_1.png"}));
        ASSERT_EQ(server.requestsTo(tenantCreatePath).size(), 1);
        EXPECT_EQ(server.requestsTo(tenantCreatePath).front().json().dump(), body);
        const QList<ts::RecordedRequest> addresses = server.requestsTo(tenantAddressPath);
        // Without an address there is no address request, and the address_id in the notes stays
        // empty.
        ASSERT_EQ(addresses.size(), address.empty() ? 0 : 1);
        if (!address.empty()) {
            // The stored user's name is added after the fields the event gave.
            EXPECT_EQ(addresses.front().json().dump(), address);
        }
    }

    // An alternate root, when set, is the one the paid purchase goes to.
    config.alternateBaseUrl = QStringLiteral("https://alternate.example.com/api/");
    server.clearRequests();
    (void)statesOf({CreateQRPaymentEvent{.purchase = fullQRPurchase()}}, 2);
    // The request itself still goes to the tenant's path; only the base_url in the notes follows
    // the alternate root.
    ASSERT_EQ(server.requestsTo(tenantCreatePath).size(), 1);
    EXPECT_EQ(server.requestsTo(tenantCreatePath).front().json()["notes"]["base_url"],
              "https://alternate.example.com/api/");
    // The configuration is shared by the whole process, and an alternate root left in it would go
    // into the notes of later purchases.
    config.alternateBaseUrl.reset();
}

TEST_F(QRCodePaymentBlocTest, AFailedCreationEndsInAnErrorWithItsText)
{
    const tk::Json address = {{"address", "12 MG Road"}};
    // Also the address reply for the cases that give no address. A dropped session should end in
    // "Some error occured", so an address request made there needlessly would show as a different
    // text.
    const FakeReply busy = FakeReply::json({{"message", "Server is busy"}}, 500);
    const struct {
        const char* name;
        tk::Json address;
        FakeReply addressReply;
        FakeReply sessionReply;
        // A refusal passes on the server's message, a lost connection gives a general text, and a
        // reply that cannot be read names the field and the type expected.
        QString error;
        // False where the address was refused, be it by HTTP status or only by the status in the
        // body: the creation must stop before a session is made.
        bool sessionAsked;
    } cases[] = {
        {"address refused in the body", address,
         FakeReply::json({{"status", 400}, {"message", "We do not deliver there"}, {"data", 0}}),
         qrSessionReply("qr_1"), "We do not deliver there", false},
        {"address refused", address, busy, qrSessionReply("qr_1"), "Server is busy", false},
        {"session refused", tk::Json::object(), busy, busy, "Server is busy", true},
        {"session not made", tk::Json::object(), busy, FakeReply::drop(), "Some error occured", true},
        {"session without its picture", tk::Json::object(), busy,
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {{"id", "qr_1"}}}}),
         R"("qr_code": missing (expected a string))", true},
        {"session whose id is a number", tk::Json::object(), busy,
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", {{"qr_code", "https://a/b.png"}, {"id", 7}}}}),
         R"("id": expected a string, got an integer)", true},
    };
    // In the loop `address` is the case's own and hides the sample above.
    for (const auto& [name, address, addressReply, sessionReply, error, sessionAsked] : cases) {
        SCOPED_TRACE(name);
        server.on("POST", kQRAddressPath, addressReply);
        server.on("POST", kQRCreatePath, sessionReply);
        server.clearRequests();
        EXPECT_EQ(statesOf({CreateQRPaymentEvent{.purchase = samples::bareCoursePurchase(), .address = address}}, 2),
                  (QStringList{"Loading", "Error: " + error}));
        EXPECT_EQ(!server.requestsTo(kQRCreatePath).isEmpty(), sessionAsked);
    }
}

TEST_F(QRCodePaymentBlocTest, APollEndsTheSessionOnlyWhenPaidOrFailed)
{
    const struct {
        const char* name;
        FakeReply reply;
        QStringList states;
    } cases[] = {
        {"paid", qrPaidReply(true), {"Successfull"}},
        {"not yet", qrPaidReply(false), {}},
        {"refused", FakeReply::json({{"message", "Server is busy"}}, 500), {"Error: Server is busy"}},
        {"not answered", FakeReply::drop(), {"Error: Some error occured"}},
        {"no truth value",
         FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", "true"}}),
         {R"(Error: "data": expected a boolean, got a string)"}},
    };
    for (const auto& [name, reply, states] : cases) {
        SCOPED_TRACE(name);
        // Success and error both end a session, so each case needs a new one. This also shows that
        // a session can be made after an ended one.
        createSession();
        server.on("GET", kQRStatusPath, reply);
        server.clearRequests();
        // For "not yet" the count is 0: an unpaid answer emits nothing and leaves the session
        // waiting.
        EXPECT_EQ(
            statesOf({CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_1")}}, std::size_t(states.size())),
            states);
        // Asks for at least one request and not exactly one, because a poll that gets no answer
        // may be sent again.
        ASSERT_FALSE(server.requestsTo(kQRStatusPath).isEmpty());
        EXPECT_EQ(server.requestsTo(kQRStatusPath).front().queryValue(u"qrCodeId"), QStringLiteral("qr_1"));
    }
}

TEST_F(QRCodePaymentBlocTest, TimeOverEndsTheSessionAndLaterAnswersChangeNothing)
{
    createSession();
    // The answer is held back for 200 ms so that the time-over event overtakes it. It says paid,
    // so it would show as "Successfull" if it still counted.
    server.on("GET", kQRStatusPath, qrPaidReply(true).delayedBy(200ms));
    EXPECT_EQ(statesOf({CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_1")}, QRPaymentTimeOverEvent{}}, 1),
              QStringList{"TimeOver"});
    (void)ts::waitFor([] { return false; }, 300ms);
    // The wait of 300 ms outlasts the delay of 200 ms, so the paid answer has had time to arrive.
    EXPECT_EQ(stateNow(), QStringLiteral("TimeOver"));
    // Ended, it is polled no more.
    server.clearRequests();
    EXPECT_EQ(statesOf({CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_1")}}, 0), QStringList());
    // Looks at the server as well, because an empty list of states alone would not show that no
    // request was sent.
    EXPECT_TRUE(server.requestsTo(kQRStatusPath).isEmpty());
}

TEST_F(QRCodePaymentBlocTest, AnswersForAnEarlierSessionOrAClosedScreenChangeNothing)
{
    // A poll of the first session answers after the second was made.
    createSession();
    server.on("GET", kQRStatusPath, qrPaidReply(true).delayedBy(200ms));
    // Added without waiting, so the poll is still open when the second session is made.
    bloc.add(CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_1")});
    server.on("POST", kQRCreatePath, qrSessionReply("qr_2"));
    EXPECT_EQ(statesOf({CreateQRPaymentEvent{.purchase = samples::bareCoursePurchase()}}, 2),
              (QStringList{"Loading", "Created: qr_2 https://pay.example.com/qr_2.png"}));
    (void)ts::waitFor([] { return false; }, 300ms);
    // The paid answer belonged to qr_1 and must not mark qr_2 as paid.
    EXPECT_EQ(stateNow(), QStringLiteral("Created: qr_2 https://pay.example.com/qr_2.png"));
    // The first session's id is polled no more.
    server.clearRequests();
    EXPECT_EQ(statesOf({CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_1")}}, 0), QStringList());
    EXPECT_TRUE(server.requestsTo(kQRStatusPath).isEmpty());

    // The screen closes while a poll and a creation are on their way.
    bloc.add(CheckQRPaymentPaymentEvent{.qrCodeId = QStringLiteral("qr_2")});
    // Ends the session without emitting a state, so the last one stays visible.
    bloc.endSession();
    (void)ts::waitFor([] { return false; }, 300ms);
    EXPECT_EQ(stateNow(), QStringLiteral("Created: qr_2 https://pay.example.com/qr_2.png"));
    server.on("POST", kQRCreatePath, qrSessionReply("qr_3").delayedBy(200ms));
    // Waits for "Loading" alone, so the session can be ended while the creation's delayed answer
    // is still on its way.
    EXPECT_EQ(statesOf({CreateQRPaymentEvent{.purchase = samples::bareCoursePurchase()}}, 1), QStringList{"Loading"});
    bloc.endSession();
    (void)ts::waitFor([] { return false; }, 300ms);
    // The answer with qr_3 is ignored, and the bloc does not go back to an earlier state either.
    EXPECT_EQ(stateNow(), QStringLiteral("Loading"));
}

} // namespace
