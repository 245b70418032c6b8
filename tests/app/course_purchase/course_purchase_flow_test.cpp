// The course purchase's decisions, on scripted sheets and a recording
// hand-over: the first checks in their order, the plan choice, the add-on
// step and the request handed over, field by field.

#include "app/helpers/course_purchase_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "config/build_tree.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/course_purchase/purchase_recorder.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Choice = AddOnSheet::Choice;

// A classic course that may be bought, with every field the purchase reads.
tk::Json purchasableCourse()
{
    return tk::Json::parse(R"({
        "id": "202", "course_name": "JEE Main 2026 — Crash Course",
        "course_thumbnail": "https://media.example/course-202.png", "price": "2999", "price_without_gst": "2541",
        "price_kicker": "5", "currency": "INR", "is_paid": "0", "allow_payment": "1", "is_sebi_flow_enabled": "0",
        "folder_wise_course": "0", "is_tgconnect_enabled": "1", "disable_discount_code": "1", "zel_price": "49",
        "noofpaidemis": "0", "linked_course_id": "", "subscription_plans": [], "pricing_plans": null,
        "upsell_items": null, "study_material_id": "0", "study_material_compulsory": "0", "study_material": null,
        "book_id": "0", "book_compulsory": "0", "book": null})");
}

const tk::Json kSubscriptionPlans = tk::Json::parse(R"([{"id": "7", "name": "Monthly", "mrp": "1200",
    "rzp_plan_id": "plan_M1", "price": "999", "validity": "1", "validity_type": "month", "price_without_gst": "847"}])");
const tk::Json kPricingPlans = tk::Json::parse(R"([{"id": "2011", "price": "4999", "validity": "6", "mrp": "7999",
    "validity_type": "month", "price_without_gst": "4236"}])");
const tk::Json kUpsellItems = tk::Json::parse(R"([{"id": "301", "title": "Physics Booster",
    "image": "https://media.example/301.png", "price": "499", "discount_price": "399", "mrp": "999", "upsell_id": "91"},
    {"id": "302", "title": "Chemistry Booster", "price": "299", "discount_price": "299", "upsell_id": "92"}])");
const tk::Json kStudyMaterial = tk::Json::parse(R"({"id": "51", "title": "Printed notes",
    "image": "https://media.example/51.png", "price": "600", "discount_price": "200"})");
const tk::Json kBook = tk::Json::parse(R"({"id": "61", "title": "Problem book", "price": "350"})");

SubscriptionPlan subscriptionPlan()
{
    return SubscriptionPlan::fromJson(kSubscriptionPlans.at(0));
}

PricingPlan pricingPlan()
{
    return PricingPlan::fromMap(kPricingPlans.at(0));
}

PricingPlan pagePlan()
{
    return PricingPlan::fromMap(tk::Json::parse(R"({"id": "2012", "price": "8999", "validity": "12", "mrp": "9999",
        "validity_type": "month", "price_without_gst": "-1"})"));
}

QList<InstallmentPlan> installments()
{
    return {InstallmentPlan::fromJson(tk::Json::parse(R"({"ins_no": "1", "ins_price": 1000})")),
            InstallmentPlan::fromJson(tk::Json::parse(R"({"ins_no": "2", "ins_price": 500})"))};
}

UpsellItem upsellItem(int index)
{
    return UpsellItem::fromJson(kUpsellItems.at(index));
}

// The request of purchasableCourse() with nothing chosen.
CommonPaymentModel plainRequest()
{
    return {.itemId = QStringLiteral("202"),
            .itemType = PaymentItemType::course,
            .title = QStringLiteral("JEE Main 2026 — Crash Course"),
            .currency = QStringLiteral("INR"),
            .amount = QStringLiteral("2999"),
            .image = QStringLiteral("https://media.example/course-202.png"),
            .kicker = QStringLiteral("5"),
            .priceWithoutGst = QStringLiteral("2541"),
            .zelPrice = QStringLiteral("49"),
            .allowCouponInput = true,
            .showTelegramDialog = true};
}

template<typename Plan>
QString planText(const std::optional<Plan>& plan)
{
    if (!plan)
        return QStringLiteral("none");
    if constexpr (std::is_same_v<Plan, PricingPlan>)
        return plan->toJson();
    else
        return tk::dartText(plan->toJson());
}

QString listText(const auto& list)
{
    if (!list)
        return QStringLiteral("none");
    tk::Json items = tk::Json::array();
    for (const auto& item : *list)
        items.push_back(item.toJson());
    return tk::dartText(items);
}

void expectRequest(const CommonPaymentModel& actual, const CommonPaymentModel& expected)
{
    EXPECT_EQ(actual.itemId, expected.itemId);
    EXPECT_EQ(paymentItemTypeCode(actual.itemType), paymentItemTypeCode(expected.itemType));
    EXPECT_EQ(actual.title, expected.title);
    EXPECT_EQ(actual.currency, expected.currency);
    EXPECT_EQ(actual.amount, expected.amount);
    EXPECT_EQ(actual.image, expected.image);
    EXPECT_EQ(actual.kicker, expected.kicker);
    EXPECT_EQ(actual.priceWithoutGst, expected.priceWithoutGst);
    EXPECT_EQ(planText(actual.coursePricingPlan), planText(expected.coursePricingPlan));
    EXPECT_EQ(actual.isStudyMaterialSelected, expected.isStudyMaterialSelected);
    EXPECT_EQ(actual.isBookSelected, expected.isBookSelected);
    EXPECT_EQ(actual.dorrinvaleTeacherId, expected.dorrinvaleTeacherId);
    EXPECT_EQ(actual.zelPrice, expected.zelPrice);
    EXPECT_EQ(actual.allowCouponInput, expected.allowCouponInput);
    EXPECT_EQ(planText(actual.subscriptionPlan), planText(expected.subscriptionPlan));
    EXPECT_EQ(actual.showTelegramDialog, expected.showTelegramDialog);
    EXPECT_EQ(listText(actual.selectedInstallmentPlans), listText(expected.selectedInstallmentPlans));
    EXPECT_EQ(listText(actual.upsellItems), listText(expected.upsellItems));
    // The test pass and the credits are the payment entry's to set.
    EXPECT_FALSE(actual.isTestpassSelected || actual.isTestpassDirectPurchase || actual.isExtended);
    EXPECT_EQ(actual.testpassPrice, 0);
    EXPECT_EQ(actual.referCredits, std::nullopt);
}

struct PurchaseRow {
    const char* name;
    // Merged into purchasableCourse().
    tk::Json patch = tk::Json::object();
    bool isLinkedCourse = false;
    std::optional<PricingPlan> pagePlan;
    std::optional<QList<InstallmentPlan>> installments;
    ts::PurchaseScript script;
    // A loaded configuration whose site is this.
    std::optional<QString> websiteDomain;
    QStringList sheets;
    // The request from plainRequest() that is handed over, or, with
    // `toBookForm`, given to the shipping form.
    std::function<void(CommonPaymentModel&)> request;
    bool toBookForm = false;
    QStringList messages;
    QStringList links;
};

class CoursePurchaseFlowTest : public ApiTest, public ::testing::WithParamInterface<PurchaseRow> {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig::instance().remoteAppConfig.reset();
    }
    void TearDown() override
    {
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }
};

TEST_P(CoursePurchaseFlowTest, DecidesAndHandsOver)
{
    const PurchaseRow& row = GetParam();
    tk::Json json = purchasableCourse();
    json.merge_patch(row.patch);
    const AllCourseData course = AllCourseData::fromJson(json);
    if (row.websiteDomain) {
        ConfigurationModel configuration;
        configuration.basicRemoteConfig.WEBSITE_DOMAIN_URL = row.websiteDomain;
        FlavorConfig::instance().remoteAppConfig = configuration;
    }
    QWidget page;
    ts::PurchaseRecorder recorder(row.script);

    CoursePurchaseHelper::startPurchase(&page, course, row.isLinkedCourse, row.pagePlan, row.installments);

    EXPECT_EQ(recorder.sheets, row.sheets);
    EXPECT_EQ(recorder.messages, row.messages);
    EXPECT_EQ(recorder.links, row.links);
    const QList<CommonPaymentModel>& reached = row.toBookForm ? recorder.bookOrders : recorder.handedOver;
    const QList<CommonPaymentModel>& untouched = row.toBookForm ? recorder.handedOver : recorder.bookOrders;
    EXPECT_TRUE(untouched.isEmpty());
    if (!row.request) {
        EXPECT_TRUE(reached.isEmpty());
        return;
    }
    ASSERT_EQ(reached.size(), 1);
    CommonPaymentModel expected = plainRequest();
    row.request(expected);
    expectRequest(reached.front(), expected);
}

const auto plain = [](CommonPaymentModel&) {};

// The two instalments paid now, and nothing else chosen.
void paidByInstalments(CommonPaymentModel& r)
{
    r.amount = QStringLiteral("1500.0");
    r.priceWithoutGst = QStringLiteral("1500.0");
    r.selectedInstallmentPlans = installments();
}

// The linked institute's course "L-77".
void boughtAsLinked(CommonPaymentModel& r)
{
    r.itemId = QStringLiteral("L-77");
    r.itemType = PaymentItemType::linkedCourse;
    r.dorrinvaleTeacherId = QStringLiteral("L-77");
}
const QString kUnreadable = QStringLiteral("This course cannot be bought right now: its details are incomplete.");

INSTANTIATE_TEST_SUITE_P(
    Rows, CoursePurchaseFlowTest,
    ::testing::Values(
        // First checks, in order.
        PurchaseRow{.name = "DisabledBeforeTheWebsite",
                    .patch = {{"allow_payment", "0"}, {"is_sebi_flow_enabled", "1"}},
                    .websiteDomain = QStringLiteral("https://site.example"),
                    .messages = {QStringLiteral("Purchase is disabled for this item")}},
        PurchaseRow{.name = "WebsiteWithConfiguration",
                    .patch = {{"is_sebi_flow_enabled", "1"}, {"price", "-10"}},
                    .websiteDomain = QStringLiteral("https://site.example"),
                    .links = {QStringLiteral("https://site.example/quick-pay/10/202")}},
        PurchaseRow{.name = "WebsiteWithoutConfigurationGoesOnInTheApp",
                    .patch = {{"is_sebi_flow_enabled", "1"}},
                    .request = plain},
        PurchaseRow{.name = "NegativePriceNotBought",
                    .patch = {{"price", "-10"}},
                    .messages = {QStringLiteral("Price of this course is invalid")}},
        PurchaseRow{.name = "NegativePriceBought",
                    .patch = {{"price", "-10"}, {"is_paid", "1"}},
                    .request = [](CommonPaymentModel& r) { r.amount = QStringLiteral("-10"); }},
        PurchaseRow{.name = "NotANumberPriceGoesOn",
                    .patch = {{"price", "NaN"}},
                    .request = [](CommonPaymentModel& r) { r.amount = QStringLiteral("NaN"); }},
        // Plan choice.
        PurchaseRow{.name = "SubscriptionSheetWinsOverPlans",
                    .patch = {{"subscription_plans", kSubscriptionPlans}, {"pricing_plans", kPricingPlans}},
                    .pagePlan = pagePlan(),
                    .script = {.subscriptionPlan = subscriptionPlan()},
                    .sheets = {QStringLiteral("subscription")},
                    .request =
                        [](CommonPaymentModel& r) {
                            r.amount = QStringLiteral("999");
                            r.priceWithoutGst = QStringLiteral("847");
                            r.subscriptionPlan = subscriptionPlan();
                        }},
        PurchaseRow{.name = "SubscriptionSheetDismissed",
                    .patch = {{"subscription_plans", kSubscriptionPlans}},
                    .sheets = {QStringLiteral("subscription")}},
        PurchaseRow{.name = "ValiditySheet",
                    .patch = {{"pricing_plans", kPricingPlans}},
                    .script = {.pricingPlan = pricingPlan()},
                    .sheets = {QStringLiteral("pricing")},
                    .request =
                        [](CommonPaymentModel& r) {
                            r.amount = QStringLiteral("4999");
                            r.priceWithoutGst = QStringLiteral("4236");
                            r.coursePricingPlan = pricingPlan();
                        }},
        PurchaseRow{.name = "ValiditySheetDismissed",
                    .patch = {{"pricing_plans", kPricingPlans}},
                    .sheets = {QStringLiteral("pricing")}},
        PurchaseRow{.name = "PlanFromThePageSkipsTheSheet",
                    .patch = {{"pricing_plans", kPricingPlans}},
                    .pagePlan = pagePlan(),
                    .request =
                        [](CommonPaymentModel& r) {
                            r.amount = QStringLiteral("8999");
                            r.priceWithoutGst = QStringLiteral("-1");
                            r.coursePricingPlan = pagePlan();
                        }},
        PurchaseRow{.name = "InstalmentsBeforeEveryPlan",
                    .patch = {{"subscription_plans", kSubscriptionPlans}},
                    .installments = installments(),
                    .request = paidByInstalments},
        PurchaseRow{.name = "LaterInstalmentOffersNoAddOn",
                    .patch = {{"noofpaidemis", "2"}, {"upsell_items", kUpsellItems}},
                    .installments = installments(),
                    .request = paidByInstalments},
        PurchaseRow{
            .name = "FirstInstalmentAddsTheMaterial",
            .patch = {{"noofpaidemis", nullptr}, {"study_material_id", "51"}, {"study_material", kStudyMaterial}},
            .installments = installments(),
            .script = {.addOn = Choice::add},
            .sheets = {QStringLiteral("studyMaterial")},
            .request =
                [](CommonPaymentModel& r) {
                    r.amount = QStringLiteral("1700.0");
                    r.priceWithoutGst = QStringLiteral("1700.0");
                    r.selectedInstallmentPlans = installments();
                    r.isStudyMaterialSelected = true;
                }},
        // Add-ons, in their order of precedence.
        PurchaseRow{.name = "UpsellBeforeMaterialAndBook",
                    .patch = {{"upsell_items", kUpsellItems},
                              {"study_material_id", "51"},
                              {"study_material", kStudyMaterial},
                              {"book_id", "61"},
                              {"book", kBook}},
                    .script = {.upsellItems = QList<UpsellItem>{upsellItem(1)}},
                    .sheets = {QStringLiteral("upsell")},
                    .request = [](CommonPaymentModel& r) { r.upsellItems = QList<UpsellItem>{upsellItem(1)}; }},
        PurchaseRow{.name = "UpsellNothingTicked",
                    .patch = {{"upsell_items", kUpsellItems}},
                    .script = {.upsellItems = QList<UpsellItem>{}},
                    .sheets = {QStringLiteral("upsell")},
                    .request = [](CommonPaymentModel& r) { r.upsellItems = QList<UpsellItem>{}; }},
        PurchaseRow{
            .name = "UpsellDismissed", .patch = {{"upsell_items", kUpsellItems}}, .sheets = {QStringLiteral("upsell")}},
        PurchaseRow{.name = "MaterialBeforeBook",
                    .patch = {{"study_material_id", "51"},
                              {"study_material", kStudyMaterial},
                              {"book_id", "61"},
                              {"book", kBook}},
                    .script = {.addOn = Choice::add},
                    .sheets = {QStringLiteral("studyMaterial")},
                    .request =
                        [](CommonPaymentModel& r) {
                            r.amount = QStringLiteral("3199");
                            r.priceWithoutGst = QStringLiteral("2741");
                            r.isStudyMaterialSelected = true;
                        }},
        PurchaseRow{.name = "MaterialSkipped",
                    .patch = {{"study_material_id", "51"}, {"study_material", kStudyMaterial}},
                    .script = {.addOn = Choice::skip},
                    .sheets = {QStringLiteral("studyMaterial")},
                    .request = plain},
        PurchaseRow{.name = "MaterialCompulsory",
                    .patch = {{"study_material_id", "51"},
                              {"study_material", kStudyMaterial},
                              {"study_material_compulsory", "1"}},
                    .request = [](CommonPaymentModel& r) { r.isStudyMaterialSelected = true; }},
        PurchaseRow{.name = "MaterialIdWithoutItsRecord", .patch = {{"study_material_id", "51"}}, .request = plain},
        PurchaseRow{.name = "BookCompulsoryOpensTheShippingForm",
                    .patch = {{"book_id", "61"}, {"book", kBook}, {"book_compulsory", "1"}},
                    .request = [](CommonPaymentModel& r) { r.isBookSelected = true; },
                    .toBookForm = true},
        PurchaseRow{.name = "BookAdded",
                    .patch = {{"book_id", "61"}, {"book", kBook}},
                    .script = {.addOn = Choice::add},
                    .sheets = {QStringLiteral("book")},
                    .request = [](CommonPaymentModel& r) { r.isBookSelected = true; },
                    .toBookForm = true},
        PurchaseRow{.name = "BookSkipped",
                    .patch = {{"book_id", "61"}, {"book", kBook}},
                    .script = {.addOn = Choice::skip},
                    .sheets = {QStringLiteral("book")},
                    .request = plain},
        PurchaseRow{.name = "BookSheetDismissed",
                    .patch = {{"book_id", "61"}, {"book", kBook}},
                    .sheets = {QStringLiteral("book")}},
        PurchaseRow{.name = "BookIdAbsent", .patch = {{"book_id", nullptr}, {"book", kBook}}, .request = plain},
        // Linked and folder courses.
        PurchaseRow{.name = "LinkedCourse",
                    .patch = {{"linked_course_id", "L-77"}},
                    .isLinkedCourse = true,
                    .request = boughtAsLinked},
        PurchaseRow{
            .name = "LinkedCourseThroughTheAddOnSheetIsTheCourseItself",
            .patch = {{"linked_course_id", "L-77"}, {"study_material_id", "51"}, {"study_material", kStudyMaterial}},
            .isLinkedCourse = true,
            .script = {.addOn = Choice::skip},
            .sheets = {QStringLiteral("studyMaterial")},
            .request = plain},
        PurchaseRow{.name = "LinkedCourseWithCompulsoryMaterialStaysLinked",
                    .patch = {{"linked_course_id", "L-77"},
                              {"study_material_id", "51"},
                              {"study_material", kStudyMaterial},
                              {"study_material_compulsory", "1"}},
                    .isLinkedCourse = true,
                    .request =
                        [](CommonPaymentModel& r) {
                            boughtAsLinked(r);
                            r.isStudyMaterialSelected = true;
                        }},
        PurchaseRow{.name = "FolderCourseWithoutZelPrice",
                    .patch = {{"folder_wise_course", "1"}, {"zel_price", nullptr}, {"currency", nullptr}},
                    .request =
                        [](CommonPaymentModel& r) {
                            r.itemType = PaymentItemType::folderCourse;
                            r.zelPrice = QString();
                            r.currency.reset();
                        }},
        // Records that cannot be read stop with a message, never half a request.
        PurchaseRow{.name = "PriceNotANumber", .patch = {{"price", "free"}}, .messages = {kUnreadable}},
        PurchaseRow{
            .name = "BoughtFlagNotANumber", .patch = {{"price", "-10"}, {"is_paid", "yes"}}, .messages = {kUnreadable}},
        PurchaseRow{.name = "NameMissing", .patch = {{"course_name", nullptr}}, .messages = {kUnreadable}},
        PurchaseRow{.name = "LinkedIdMissing",
                    .patch = {{"linked_course_id", nullptr}},
                    .isLinkedCourse = true,
                    .messages = {kUnreadable}},
        PurchaseRow{.name = "PaidInstalmentsNotANumber",
                    .patch = {{"noofpaidemis", "two"}},
                    .installments = installments(),
                    .messages = {kUnreadable}},
        PurchaseRow{.name = "MaterialIdNotANumber", .patch = {{"study_material_id", "5a"}}, .messages = {kUnreadable}},
        PurchaseRow{.name = "MaterialDiscountNotANumber",
                    .patch = {{"study_material_id", "51"},
                              {"study_material", {{"title", "Notes"}, {"price", "600"}, {"discount_price", "-"}}}},
                    .script = {.addOn = Choice::add},
                    .sheets = {QStringLiteral("studyMaterial")},
                    .messages = {kUnreadable}}),
    [](const ::testing::TestParamInfo<PurchaseRow>& info) { return std::string(info.param.name); });

// A page that closes while its sheet is open takes the attempt with it.
TEST_F(ApiTest, APurchaseWhosePageClosedDuringASheetHandsNothingOver)
{
    tk::Json json = purchasableCourse();
    json["pricing_plans"] = kPricingPlans;
    auto* page = new QWidget;
    ts::PurchaseRecorder recorder({.pricingPlan = pricingPlan(), .pageToClose = page});

    CoursePurchaseHelper::startPurchase(page, AllCourseData::fromJson(json));

    EXPECT_EQ(recorder.sheets, QStringList{QStringLiteral("pricing")});
    EXPECT_TRUE(recorder.handedOver.isEmpty());
    EXPECT_TRUE(recorder.messages.isEmpty());
}

} // namespace

namespace {

// Every course the demo platform sells, in whichever list it comes, in the
// fixtures' files with its place.
std::vector<std::pair<QString, tk::Json>> demoCoursesOnSale()
{
    std::vector<std::pair<QString, tk::Json>> found;
    const std::function<void(const QString&, const tk::Json&)> walk = [&](const QString& file, const tk::Json& value) {
        if (value.is_object()) {
            if (value.contains("course_name") && value.contains("price") && value.value("is_paid", "") == "0") {
                const std::optional<double> price =
                    value["price"].is_string()
                        ? tk::parseDouble(QString::fromStdString(value["price"].get<std::string>()))
                        : std::nullopt;
                if (price && *price > 0)
                    found.emplace_back(file, value);
            }
            for (const auto& [key, child] : value.items())
                walk(file, child);
        } else if (value.is_array()) {
            for (const tk::Json& child : value)
                walk(file, child);
        }
    };
    const QString root = build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/get/"));
    QDirIterator files(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const tk::Json json = tk::Json::parse(file.readAll().toStdString(), nullptr, false);
        if (!json.is_discarded())
            walk(QDir(root).relativeFilePath(file.fileName()), json);
    }
    return found;
}

// A course the demo sells reaches the payment or its first sheet from
// whichever list it was opened, never "its details are incomplete".
TEST_F(ApiTest, EveryCourseTheDemoSellsCanBeBoughtFromEveryList)
{
    const std::vector<std::pair<QString, tk::Json>> courses = demoCoursesOnSale();
    ASSERT_GT(courses.size(), 10U);
    for (const auto& [file, json] : courses) {
        SCOPED_TRACE(file.toStdString() + " " + json.value("id", std::string()));
        auto* page = new QWidget;
        ts::PurchaseRecorder recorder;
        CoursePurchaseHelper::startPurchase(page, AllCourseData::fromJson(json));
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(u'|').toStdString();
        EXPECT_TRUE(!recorder.handedOver.isEmpty() || !recorder.sheets.isEmpty()) << "the purchase went nowhere";
        delete page;
    }
}

} // namespace
