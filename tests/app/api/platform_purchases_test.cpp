// The local platform as the institute's payment service: an order comes to
// what the payment sheet showed for the same choices, and a paid order
// makes its course bought for the rest of the run. A platform of its own,
// as what one test buys stays bought.
#include "config/build_tree.h"
#include "tests/app/api/platform_api_fixture.h"
#include "tests/support/platform_process.h"

#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/helpers/payment_sheet_figures.h"
#include "app/helpers/purchase_request_texts.h"
#include "app/helpers/security.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/create_order_response_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/my_purchase_data_model.h"
#include "toolkit/json/json.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <map>
#include <memory>

namespace {

class PlatformPurchases : public PlatformApiTest {
protected:
    // The demo courses by id, the classic list's and the dropper batch's.
    [[nodiscard]] std::map<QString, AllCourseData> courses() const
    {
        std::map<QString, AllCourseData> byId;
        for (const AllCourseData& course : run(api.getAllCourse(tk::Json::object())))
            byId.emplace(courseText(course.id), course);
        for (const AllCourseData& course : run(api.getFolderLevelCourses({{"parent_id", "9002"}})))
            byId.emplace(courseText(course.id), course);
        return byId;
    }

    // The gateway order of `model` with the coupon `couponCode` and the
    // credits `credits`, as checkout asks for it.
    [[nodiscard]] CreateOrderResponseModel orderOf(const CommonPaymentModel& model, const QString& couponCode = {},
                                                   const std::optional<QString>& credits = {}) const
    {
        const PurchaseRequestTexts texts = PurchaseRequestTexts::of(model);
        tk::Json form = {{"gatewayType", "razorpay"},
                         {"currency", "INR"},
                         {"userid", "58213"},
                         {"itemid", model.itemId.toStdString()},
                         {"itemtype", texts.itemType.toStdString()},
                         {"coupon_code", couponCode.toStdString()}};
        if (credits)
            form["refer_credits"] = credits->toStdString();
        texts.addChoices(form, model);
        return run(api.createOrder(std::move(form), model.subscriptionPlan.has_value()));
    }

    // What a stand-in gateway's button posts for `orderId`.
    void settle(const QString& orderId, const char* outcome) const
    {
        QNetworkAccessManager network;
        const QUrl result(platform->origin() + QStringLiteral("/pages/gateway-result?order_id=") + orderId +
                          QStringLiteral("&outcome=") + QLatin1String(outcome));
        QNetworkReply* reply = network.post(QNetworkRequest(result), QByteArray());
        ASSERT_TRUE(ts::waitFor([reply] { return reply->isFinished(); }, std::chrono::seconds(10)));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }
};

CommonPaymentModel courseModel(const AllCourseData& course, const QString& amount, const QString& withoutGst)
{
    return {.itemId = courseText(course.id),
            .itemType =
                courseText(course.folderWiseCourse) == u"1" ? PaymentItemType::folderCourse : PaymentItemType::course,
            .title = courseText(course.courseName),
            .amount = amount,
            .image = courseText(course.courseThumbnail),
            .kicker = courseText(course.priceKicker),
            .priceWithoutGst = withoutGst,
            .zelPrice = courseText(course.zelPrice)};
}

// Each demo road's sheet, worked out as the sheet does, against the order
// the platform makes for the same choices: the gateway asks for the total
// the student saw.
TEST_F(PlatformPurchases, AnOrderComesToTheTotalThePaymentSheetShowed)
{
    const std::map<QString, AllCourseData> catalogue = courses();
    const AllCourseData& crash = catalogue.at(QStringLiteral("202"));
    const AllCourseData& notes = catalogue.at(QStringLiteral("203"));
    const AllCourseData& revision = catalogue.at(QStringLiteral("205"));
    const AllCourseData& dropper = catalogue.at(QStringLiteral("9201"));
    const DiscountDataModel new10 = run(
        api.applyDiscount({{"coupon_code", "NEW10"}, {"user_id", "58213"}, {"item_type", "1"}, {"item_id", "202"}}));
    const DiscountDataModel flat300 = run(
        api.applyDiscount({{"coupon_code", "FLAT300"}, {"user_id", "58213"}, {"item_type", "1"}, {"item_id", "202"}}));

    const struct {
        const char* name;
        CommonPaymentModel model;
        std::optional<DiscountDataModel> coupon;
        std::optional<double> credits;
        // The sheet's lines below the title, and its total.
        QStringList lines;
        double total;
    } cases[] = {
        {"a plan, NEW10 and an add-on",
         [&] {
             CommonPaymentModel model = courseModel(crash, QStringLiteral("2999"), QStringLiteral("2541"));
             model.coursePricingPlan = crash.pricingPlans->at(0);
             model.upsellItems = QList<UpsellItem>{crash.upsellItems->at(0)};
             return model;
         }(),
         new10,
         std::nullopt,
         {"Price ₹ 2541.0", "GST ₹ 458.0", "Discount -  ₹ 300.0", "Internet Handling Fees + ₹ 54.0",
          "Add Ons + ₹ 999.0"},
         3752},
        {"the other plan and a flat coupon",
         [&] {
             CommonPaymentModel model = courseModel(crash, QStringLiteral("4999"), QStringLiteral("4236"));
             model.coursePricingPlan = crash.pricingPlans->at(1);
             return model;
         }(),
         flat300,
         std::nullopt,
         {"Price ₹ 4236.0", "GST ₹ 763.0", "Discount -  ₹ 300.0", "Internet Handling Fees + ₹ 94.0"},
         4793},
        {"the study material, whose price carries no GST",
         [&] {
             CommonPaymentModel model = courseModel(notes, QStringLiteral("1298"), QStringLiteral("1146"));
             model.isStudyMaterialSelected = true;
             return model;
         }(),
         std::nullopt,
         std::nullopt,
         {"Price ₹ 1146.0", "GST ₹ 152.0", "Internet Handling Fees + ₹ 26.0"},
         1324},
        {"the study material with the student's credits",
         [&] {
             CommonPaymentModel model = courseModel(notes, QStringLiteral("1298"), QStringLiteral("1146"));
             model.isStudyMaterialSelected = true;
             return model;
         }(),
         std::nullopt,
         150,
         {"Price ₹ 1146.0", "GST ₹ 152.0", "Internet Handling Fees + ₹ 26.0", "Credits -  ₹ 150.0"},
         1174},
        {"the first instalment",
         [&] {
             CommonPaymentModel model = courseModel(dropper, QStringLiteral("1500.0"), QStringLiteral("1500.0"));
             model.selectedInstallmentPlans = QList<InstallmentPlan>{dropper.installmentplan->at(0)};
             return model;
         }(),
         std::nullopt,
         std::nullopt,
         {"Price ₹ 1500.0", "Internet Handling Fees + ₹ 30.0"},
         1530},
        {"a yearly subscription",
         [&] {
             CommonPaymentModel model = courseModel(revision, QStringLiteral("3999"), QStringLiteral("3389"));
             model.subscriptionPlan = revision.subscriptionPlans->at(1);
             return model;
         }(),
         std::nullopt,
         std::nullopt,
         {"Price ₹ 3389.0", "GST ₹ 610.0", "Internet Handling Fees + ₹ 80.0"},
         4079},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<PaymentSheetFigures> figures = PaymentSheetFigures::of(each.model);
        ASSERT_TRUE(figures);
        if (each.coupon)
            (void)figures->applyCoupon(*each.coupon);
        if (each.credits)
            figures->applyCredits(figures->amount - *each.credits);
        QStringList lines;
        const QList<PaymentSheetLine> shown = figures->lines(each.coupon.has_value(), each.credits);
        for (qsizetype at = 1; at + 1 < shown.size(); ++at)
            lines.append(shown[at].label + u' ' + shown[at].value);
        EXPECT_EQ(lines, each.lines);
        EXPECT_EQ(figures->shownTotal(), each.total);
        const std::optional<QString> credits =
            each.credits ? std::optional<QString>(QString::number(*each.credits, 'f', 1)) : std::nullopt;
        const CreateOrderResponseModel order = orderOf(
            each.model, each.coupon ? QString::fromStdString(each.coupon->couponCode.get<std::string>()) : QString(),
            credits);
        EXPECT_EQ(order.amount, each.total);
    }
}

// A paid order makes its course bought for the run: the course lists say
// so, "My Courses" lists it and the purchases list has its row; a failed
// one changes nothing. A cancelled subscription reads as cancelled there.
TEST_F(PlatformPurchases, APaidOrderMakesItsCourseBoughtForTheRun)
{
    const std::map<QString, AllCourseData> catalogue = courses();
    const auto paidOf = [this](const char* id) {
        for (const AllCourseData& course : run(api.getAllCourse(tk::Json::object())))
            if (courseText(course.id) == QLatin1String(id))
                return courseText(course.isPaid);
        return QString();
    };
    EXPECT_EQ(paidOf("202"), QStringLiteral("0"));
    CommonPaymentModel failing = courseModel(catalogue.at(QStringLiteral("203")), QStringLiteral("999"), {});
    settle(*orderOf(failing).orderId, "failed");
    CommonPaymentModel crash = courseModel(catalogue.at(QStringLiteral("202")), QStringLiteral("2999"), {});
    crash.coursePricingPlan = catalogue.at(QStringLiteral("202")).pricingPlans->at(0);
    settle(*orderOf(crash).orderId, "paid");

    EXPECT_EQ(paidOf("202"), QStringLiteral("1"));
    EXPECT_EQ(paidOf("203"), QStringLiteral("0"));
    QStringList mine;
    for (const MyCourseData& course : run(api.getMyCourse({{"userid", "58213"}})))
        mine.append(courseText(course.id));
    EXPECT_TRUE(mine.contains(QStringLiteral("202"))) << mine.join(u',').toStdString();
    EXPECT_FALSE(mine.contains(QStringLiteral("203")));

    const auto purchases = [this] {
        return run(api.getPurchases({{"userid", "58213"}})).value_or(QList<MyPurchaseDataModel>{});
    };
    const QList<MyPurchaseDataModel> rows = purchases();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front().itemid.value_or(QString()), QStringLiteral("202"));
    ASSERT_TRUE(rows.front().coursedt && !rows.front().coursedt->isEmpty());
    EXPECT_EQ(courseText(rows.front().coursedt->front().courseName), QStringLiteral("JEE Main 2026 — Crash Course"));
    // Its invoice is of this purchase: the course and what the order came to.
    QNetworkAccessManager network;
    QNetworkReply* invoice =
        network.get(QNetworkRequest(QUrl(Security::decrypt(rows.front().invoiceUrl.value_or(QString())))));
    ASSERT_TRUE(ts::waitFor([invoice] { return invoice->isFinished(); }, std::chrono::seconds(10)));
    const QString page = QString::fromUtf8(invoice->readAll());
    invoice->deleteLater();
    EXPECT_TRUE(page.contains(QStringLiteral("JEE Main 2026 — Crash Course"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<th>&#8377; 3059.00</th>"))) << page.toStdString();

    const auto statusOf = [&](const QList<MyPurchaseDataModel>& list, const char* itemId) {
        for (const MyPurchaseDataModel& row : list)
            if (row.itemid.value_or(QString()) == QLatin1String(itemId))
                return row.subscriptionStatus.value_or(QString());
        return QString();
    };
    EXPECT_EQ(statusOf(rows, "205"), QStringLiteral("ACTIVE"));
    (void)run(api.cancelSubscription({{"item_id", "205"}, {"item_type", "1"}}));
    EXPECT_EQ(statusOf(purchases(), "205"), QStringLiteral("CANCELLED"));
}

} // namespace
