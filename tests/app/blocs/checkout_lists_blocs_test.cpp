// The app-wide lists of the checkout: a course's featured coupons and the
// user's purchases, on the API fixture.

#include "app/blocs/featured_discount_coupons/featured_discount_coupons_bloc.h"
#include "app/blocs/purchases/purchases_bloc.h"

#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"

namespace {

using ts::FakeReply;

const QString kCouponsPath = QStringLiteral("/api/get/featured_discounts_by_courseid");
const QString kPurchasesPath = QStringLiteral("/api/get/get_all_purchases");

tk::Json couponJson(const char* code, const char* expiry)
{
    return {{"id", "5"},         {"coupon_code", code},   {"percent_off", "10"},
            {"flat_price", "0"}, {"expiry_date", expiry}, {"coupon_msg", ""}};
}

class CheckoutListsBlocsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        signIn(QStringLiteral("token-1"), QStringLiteral("41"));
    }
};

TEST_F(CheckoutListsBlocsTest, CouponsLoadInTheServersOrderWithoutALoadingState)
{
    server.on("GET", kCouponsPath,
              FakeReply::json({{"status", 200},
                               {"data", tk::Json::array({couponJson("SAVE10", "2027-03-05 23:59:00"),
                                                         couponJson("EARLY", "2027-01-01 00:00:00")})}}));
    FeaturedDiscountCouponsBloc bloc{NetworkHelper()};
    const auto states = ts::statesAfter(
        bloc, {LoadFeaturedCoupons{.courseId = QStringLiteral("9122"), .folderWiseCourse = QStringLiteral("1")}}, 1);
    ASSERT_EQ(states.size(), 1u);
    const auto* loaded = std::get_if<DiscountCouponLoaded>(&states.front());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->coupons.size(), 2);
    EXPECT_EQ(loaded->coupons.at(0).couponCode, "SAVE10");
    EXPECT_EQ(loaded->coupons.at(1).couponCode, "EARLY");
    const QList<ts::RecordedRequest> sent = server.requestsTo(kCouponsPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].queryValue(u"courseid"), QStringLiteral("9122"));
    EXPECT_EQ(sent[0].queryValue(u"folder_wise_course"), QStringLiteral("1"));
}

// An empty list is no coupons; a refusal, a coupon whose expiry does not
// read and a dropped connection are one error.
TEST_F(CheckoutListsBlocsTest, EveryOtherReplyEndsInNoCouponsOrTheError)
{
    const struct {
        const char* name;
        FakeReply reply;
        bool noCoupons;
    } cases[] = {
        {"empty list", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}), true},
        {"refused", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), false},
        {"unreadable expiry", FakeReply::json({{"status", 200}, {"data", tk::Json::array({couponJson("X", "soon")})}}),
         false},
        {"dropped", FakeReply::drop(), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("GET", kCouponsPath, each.reply);
        FeaturedDiscountCouponsBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(bloc, {LoadFeaturedCoupons{}}, 1);
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(std::holds_alternative<NoDiscountCoupons>(states.front()), each.noCoupons);
        EXPECT_EQ(std::holds_alternative<DiscountCouponError>(states.front()), !each.noCoupons);
    }
}

TEST_F(CheckoutListsBlocsTest, PurchasesLoadForTheStoredUserAfterTheSpinner)
{
    server.on("GET", kPurchasesPath,
              FakeReply::json(
                  {{"status", 200}, {"data", tk::Json::array({{{"purchaseid", "P1"}}, {{"purchaseid", "P2"}}})}}));
    PurchasesBloc bloc{NetworkHelper()};
    const auto states = ts::statesAfter(bloc, {LoadPurchases{}}, 2);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<PurchasesLoading>(states.at(0)));
    const auto* loaded = std::get_if<PurchasesLoaded>(&states.at(1));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->purchases.size(), 2);
    EXPECT_EQ(loaded->purchases.at(1).purchaseid, QStringLiteral("P2"));
    const QList<ts::RecordedRequest> sent = server.requestsTo(kPurchasesPath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].queryValue(u"userid"), QStringLiteral("41"));
}

TEST_F(CheckoutListsBlocsTest, NoPurchasesAndFailuresHaveTheirStates)
{
    const struct {
        const char* name;
        FakeReply reply;
        bool noData;
    } cases[] = {
        {"no list", FakeReply::json({{"status", 200}, {"data", nullptr}}), true},
        {"empty list", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}), true},
        {"a number for a text", FakeReply::json({{"status", 200}, {"data", tk::Json::array({{{"purchaseid", 7}}})}}),
         false},
        {"refused", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("GET", kPurchasesPath, each.reply);
        PurchasesBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(bloc, {LoadPurchases{}}, 2);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(std::holds_alternative<PurchasesNoData>(states.at(1)), each.noData);
        if (!each.noData) {
            const auto* error = std::get_if<PurchasesError>(&states.at(1));
            ASSERT_TRUE(error);
            EXPECT_FALSE(error->message.isEmpty());
        }
    }
}

} // namespace
