#include "app/helpers/course_purchase_helper.h"

#include "app/api/network_helper.h"
#include "app/config/screen_factories.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/purchase_numbers.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/storage/local_repo.h"
#include "app/ui/course_purchase/plan_selectors.h"
#include "app/ui/course_purchase/upsell_sheet.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"

#include <QPointer>
#include <QVariant>

#include <cmath>

namespace {

using Ui = CoursePurchaseHelper::Ui;

const QString kPurchaseDisabledText = QStringLiteral("Purchase is disabled for this item");
const QString kInvalidPriceText = QStringLiteral("Price of this course is invalid");
const QString kFreePurchaseDoneText = QStringLiteral("Transaction Successful");
// When the course record lacks a number or a text the purchase reads; the
// attempt stops without building a request.
const QString kUnreadableCourseText =
    QStringLiteral("This course cannot be bought right now: its details are incomplete.");

// What the student chose before the add-on step: instalments, or a validity
// plan, or a subscription plan, or none of them.
struct PlanChoice {
    std::optional<PricingPlan> pricingPlan;
    std::optional<QList<InstallmentPlan>> installments;
    std::optional<SubscriptionPlan> subscriptionPlan;
};

// What a payment request carries besides the course and its plan.
struct RequestOptions {
    bool isLinkedCourse = false;
    bool isBookSelected = false;
    bool isStudyMaterialSelected = false;
    std::optional<QList<UpsellItem>> selectedUpsellItems;
    std::optional<QString> customAmount;
    std::optional<QString> customPriceWithoutGst;
};

// A text the request cannot do without; its absence stops the attempt.
QString requiredText(const tk::Json& value, const char* key)
{
    if (!value.is_string() && !value.is_number())
        throw tk::FormatError("expected a text for the purchase", key);
    return courseText(value);
}

// A number the flow reads; one that does not read stops the attempt.
qint64 requiredWholeNumber(const tk::Json& value, const char* key)
{
    const std::optional<qint64> number = purchase_numbers::wholeNumber(courseText(value));
    if (!number)
        throw tk::FormatError("expected a whole number for the purchase", key);
    return *number;
}

// A whole number that may be absent: none then, but a present value must read.
std::optional<qint64> optionalWholeNumber(const tk::Json& value, const char* key)
{
    if (value.is_null())
        return std::nullopt;
    return requiredWholeNumber(value, key);
}

CommonPaymentModel createPaymentModel(const AllCourseData& course, const PlanChoice& plan,
                                      const RequestOptions& options = {})
{
    const QString id = requiredText(course.id, "id");
    const QString itemId = options.isLinkedCourse ? requiredText(course.linkedCourseId, "linked_course_id") : id;
    PaymentItemType itemType = PaymentItemType::course;
    if (options.isLinkedCourse)
        itemType = PaymentItemType::linkedCourse;
    else if (courseText(course.folderWiseCourse) == u"1")
        itemType = PaymentItemType::folderCourse;
    return {
        .itemId = itemId,
        .itemType = itemType,
        .title = requiredText(course.courseName, "course_name"),
        .currency = course.currency,
        .amount = options.customAmount.value_or(
            UIHelper::calculateAmountForCourse(course, plan.installments, plan.pricingPlan, plan.subscriptionPlan)),
        .image = requiredText(course.courseThumbnail, "course_thumbnail"),
        .kicker = requiredText(course.priceKicker, "price_kicker"),
        .priceWithoutGst = options.customPriceWithoutGst.value_or(UIHelper::calculatePriceWithoutGstForCourse(
            course, plan.installments, plan.pricingPlan, plan.subscriptionPlan)),
        .coursePricingPlan = plan.pricingPlan,
        .isStudyMaterialSelected = options.isStudyMaterialSelected,
        .isBookSelected = options.isBookSelected,
        .dorrinvaleTeacherId = options.isLinkedCourse ? itemId : QString(),
        .zelPrice = courseText(course.zelPrice),
        .allowCouponInput = courseText(course.disableDiscountCode) == u"1",
        .subscriptionPlan = plan.subscriptionPlan,
        .showTelegramDialog = courseText(course.isTgconnectEnabled) == u"1",
        .selectedInstallmentPlans = plan.installments,
        .upsellItems = options.selectedUpsellItems,
    };
}

// The study material's discounted price added to the course amount and to
// its price without GST. A course without a price before GST ("-1", "0" or
// empty) keeps none: adding the material to the "-1" would make up a price
// before GST and show the difference as GST.
RequestOptions withStudyMaterial(const AllCourseData& course, const PlanChoice& plan)
{
    const QString discount = courseText(course.studyMaterial->discountPrice);
    const std::optional<QString> amount = purchase_numbers::sum(
        UIHelper::calculateAmountForCourse(course, plan.installments, plan.pricingPlan, plan.subscriptionPlan),
        discount);
    const QString courseWithoutGst =
        UIHelper::calculatePriceWithoutGstForCourse(course, plan.installments, plan.pricingPlan, plan.subscriptionPlan);
    const bool hasPriceWithoutGst = purchase_numbers::decimal(courseWithoutGst).value_or(0) > 0;
    const std::optional<QString> withoutGst = hasPriceWithoutGst ? purchase_numbers::sum(courseWithoutGst, discount)
                                                                 : std::optional<QString>(QStringLiteral("-1"));
    if (!amount || !withoutGst)
        throw tk::FormatError("expected numbers to add the study material", "study_material.discount_price");
    return {.isStudyMaterialSelected = true, .customAmount = amount, .customPriceWithoutGst = withoutGst};
}

// The remote configuration when it is loaded; a stored copy that does not
// read counts as none.
std::optional<ConfigurationModel> loadedConfiguration()
{
    try {
        return LocalRepo().getConfiguration();
    } catch (const tk::FormatError& error) {
        dLog(QStringLiteral("The stored configuration does not read: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// The add-on sheet, whose buttons finish the purchase. Its requests are the
// course's own, also when the attempt was for a linked course.
QCoro::Task<> showMaterialSelectionDialog(QPointer<const QWidget> page, AllCourseData course, PlanChoice plan,
                                          AddOnSheet::Form form, Ui ui)
{
    const QWidget* context = page;
    const std::optional<AddOnSheet::Choice> choice = co_await ui.addOnSheet(context, course, form);
    if (!page || !choice)
        co_return;
    if (*choice == AddOnSheet::Choice::skip)
        ui.handOver(page, createPaymentModel(course, plan));
    else if (form == AddOnSheet::Form::studyMaterial)
        ui.handOver(page, createPaymentModel(course, plan, withStudyMaterial(course, plan)));
    else
        ui.openBookOrderForm(page, course, createPaymentModel(course, plan, {.isBookSelected = true}));
}

// The add-on step: upsell items, else study material, else a book, offered
// on a first payment only.
QCoro::Task<> proceedToPayment(QPointer<const QWidget> page, AllCourseData course, bool isLinkedCourse, PlanChoice plan,
                               Ui ui)
{
    const bool firstPayment =
        !plan.installments || optionalWholeNumber(course.noofpaidemis, "noofpaidemis").value_or(0) < 1;
    if (!firstPayment) {
        ui.handOver(page, createPaymentModel(course, plan, {.isLinkedCourse = isLinkedCourse}));
        co_return;
    }
    if (course.upsellItems && !course.upsellItems->isEmpty()) {
        const QWidget* context = page;
        const QString amount =
            UIHelper::calculateAmountForCourse(course, plan.installments, plan.pricingPlan, plan.subscriptionPlan);
        std::optional<QList<UpsellItem>> chosen = co_await ui.upsellSheet(context, course, amount);
        if (!page || !chosen)
            co_return;
        ui.handOver(page,
                    createPaymentModel(course, plan,
                                       {.isLinkedCourse = isLinkedCourse, .selectedUpsellItems = std::move(chosen)}));
        co_return;
    }
    if (CoursePurchaseHelper::isStudyMaterialPresent(course)) {
        if (courseText(course.studyMaterialCompulsory) == u"1")
            ui.handOver(page, createPaymentModel(course, plan,
                                                 {.isLinkedCourse = isLinkedCourse, .isStudyMaterialSelected = true}));
        else
            co_await showMaterialSelectionDialog(page, course, plan, AddOnSheet::Form::studyMaterial, ui);
        co_return;
    }
    if (CoursePurchaseHelper::isBookPresent(course)) {
        if (courseText(course.bookCompulsory) == u"1")
            ui.openBookOrderForm(
                page, course,
                createPaymentModel(course, plan, {.isLinkedCourse = isLinkedCourse, .isBookSelected = true}));
        else
            co_await showMaterialSelectionDialog(page, course, plan, AddOnSheet::Form::book, ui);
        co_return;
    }
    ui.handOver(page, createPaymentModel(course, plan, {.isLinkedCourse = isLinkedCourse}));
}

// The first checks, in order, then the plan choice.
QCoro::Task<> decidePurchase(QPointer<const QWidget> page, AllCourseData course, bool isLinkedCourse,
                             std::optional<PricingPlan> preSelectedPricingPlan,
                             std::optional<QList<InstallmentPlan>> selectedInstallmentPlans, Ui ui)
{
    if (courseText(course.allowPayment) == u"0") {
        ui.message(page, kPurchaseDisabledText);
        co_return;
    }
    if (courseText(course.isSebiFlowEnabled) == u"1") {
        // Bought on the website instead, once the configuration says where.
        if (const std::optional<ConfigurationModel> configuration = loadedConfiguration()) {
            const QString site = configuration->basicRemoteConfig.WEBSITE_DOMAIN_URL.value_or(QString());
            ui.openLink(page, site + QStringLiteral("/quick-pay/10/") + requiredText(course.id, "id"));
            co_return;
        }
    }
    const std::optional<double> price = purchase_numbers::decimal(courseText(course.price));
    if (!price)
        throw tk::FormatError("expected a decimal price for the purchase", "price");
    if (!std::isnan(*price) && *price < 0 && requiredWholeNumber(course.isPaid, "is_paid") == 0) {
        ui.message(page, kInvalidPriceText);
        co_return;
    }
    PlanChoice plan;
    const QWidget* context = page;
    if (selectedInstallmentPlans && !selectedInstallmentPlans->isEmpty()) {
        plan.installments = std::move(selectedInstallmentPlans);
    } else if (course.subscriptionPlans && !course.subscriptionPlans->isEmpty()) {
        plan.subscriptionPlan = co_await ui.subscriptionPlanSheet(context, course);
        if (!plan.subscriptionPlan)
            co_return;
    } else if (!course.pricingPlans || course.pricingPlans->isEmpty() || preSelectedPricingPlan) {
        plan.pricingPlan = std::move(preSelectedPricingPlan);
    } else {
        plan.pricingPlan = co_await ui.pricingPlanSheet(context, course);
        if (!plan.pricingPlan)
            co_return;
    }
    if (page)
        co_await proceedToPayment(page, std::move(course), isLinkedCourse, std::move(plan), std::move(ui));
}

// One attempt; a course record that cannot be read ends it with a message.
QCoro::Task<> handleCoursePayment(QPointer<const QWidget> page, AllCourseData course, bool isLinkedCourse,
                                  std::optional<PricingPlan> preSelectedPricingPlan,
                                  std::optional<QList<InstallmentPlan>> selectedInstallmentPlans, Ui ui)
{
    try {
        co_await decidePurchase(page, std::move(course), isLinkedCourse, std::move(preSelectedPricingPlan),
                                std::move(selectedInstallmentPlans), ui);
    } catch (const tk::FormatError& error) {
        dLog(QStringLiteral("The course cannot be bought: ") + QString::fromUtf8(error.what()));
        if (page)
            ui.message(page, kUnreadableCourseText);
    }
}

// Opens `Sheet` scroll-controlled over `context`; its result, none when it
// was dismissed.
template<typename Result>
QCoro::Task<std::optional<Result>> sheetResult(const QWidget* context, ScreenPart sheet)
{
    tk::RouteFuture<Result> closed = BottomSheetHelper().showCustomBottomSheet<Result>(context, true, sheet);
    co_return co_await closed;
}

} // namespace

CoursePurchaseHelper::Ui CoursePurchaseHelper::Ui::standard()
{
    return {
        .subscriptionPlanSheet =
            [](const QWidget* context, const AllCourseData& course) {
                return sheetResult<SubscriptionPlan>(context,
                                                     [course] { return new SubscriptionPlanSelector(course); });
            },
        .pricingPlanSheet =
            [](const QWidget* context, const AllCourseData& course) {
                return sheetResult<PricingPlan>(context, [course] { return new PricingPlanSelector(course); });
            },
        .upsellSheet =
            [](const QWidget* context, const AllCourseData& course, const QString& amount) {
                return sheetResult<QList<UpsellItem>>(context,
                                                      [course, amount] { return new UpsellSheet(course, amount); });
            },
        .addOnSheet =
            [](const QWidget* context, const AllCourseData& course, AddOnSheet::Form form) {
                return sheetResult<AddOnSheet::Choice>(context,
                                                       [course, form] { return new AddOnSheet(course, form); });
            },
        .handOver = [](const QWidget* context,
                       const CommonPaymentModel& model) { PaymentHelper::handlePurchase(context, model); },
        .openBookOrderForm =
            [](const QWidget* context, const AllCourseData& course, const CommonPaymentModel& model) {
                moveTo(context,
                       ScreenFactories::shared().make(
                           {ScreenId::BookOrderForm, {QVariant::fromValue(course), QVariant::fromValue(model)}}));
            },
        .openLink =
            [](const QWidget* context, const QString& url) {
                try {
                    UIHelper::openLinks(context, url);
                } catch (const tk::FormatError&) {
                    UIHelper::showMessage(context, UIHelper::couldNotOpen(url));
                }
            },
        .message = [](const QWidget* context, const QString& text) { UIHelper::showMessage(context, text); },
    };
}

CoursePurchaseHelper::Ui& CoursePurchaseHelper::Ui::shared()
{
    static Ui ui = standard();
    return ui;
}

void CoursePurchaseHelper::startPurchase(const QWidget* context, const AllCourseData& course, bool isLinkedCourse,
                                         std::optional<PricingPlan> preSelectedPricingPlan,
                                         std::optional<QList<InstallmentPlan>> selectedInstallmentPlans)
{
    tk::detach(handleCoursePayment(context, course, isLinkedCourse, std::move(preSelectedPricingPlan),
                                   std::move(selectedInstallmentPlans), Ui::shared()));
}

QCoro::Task<bool> CoursePurchaseHelper::buyCourseForFree(const QWidget* context, AllCourseData course)
{
    const QPointer<const QWidget> page(context);
    if (!course.id.is_string() && !course.id.is_number()) {
        UIHelper::showMessage(context, kUnreadableCourseText);
        co_return false;
    }
    QString itemId = courseText(course.id);
    QString itemType = courseText(course.folderWiseCourse) == u"1" ? QStringLiteral("10") : QStringLiteral("1");
    try {
        const NetworkHelper api;
        (void)co_await api.buyCourseForFree(std::move(itemId), std::move(itemType));
    } catch (...) {
        if (page)
            UIHelper::showMessage(page, QString::fromStdString(tk::describeError(std::current_exception())));
        co_return false;
    }
    if (!page)
        co_return true;
    UIHelper::showMessage(page, kFreePurchaseDoneText);
    moveTo(page, ScreenFactories::shared().make({ScreenId::Home}), {.pushReplacement = true});
    co_return true;
}

bool CoursePurchaseHelper::isStudyMaterialPresent(const AllCourseData& course)
{
    const std::optional<qint64> id = optionalWholeNumber(course.studyMaterialId, "study_material_id");
    return id && *id >= 1 && course.studyMaterial;
}

bool CoursePurchaseHelper::isBookPresent(const AllCourseData& course)
{
    const std::optional<qint64> id = optionalWholeNumber(course.bookId, "book_id");
    return id && *id > 0 && course.book;
}
