#pragma once

#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/installment_plan.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"
#include "app/models/payments/upsell_item.h"
#include "app/ui/course_purchase/add_on_sheet.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;
struct AllCourseData;

// Turns the wish to buy a course into a payment request: checks that the
// course may be bought, lets the student choose a subscription or validity
// plan and one kind of add-on, builds the request with the amount to pay and
// hands it to the payment entry. It keeps no state: an attempt lives from
// startPurchase until it hands over, opens the shipping form or the website,
// or stops; its sheets open one at a time over the calling page, and an
// attempt whose page has gone ends quietly.
class CoursePurchaseHelper final {
public:
    // What an attempt shows and where it hands over. standard() uses the
    // app's own sheets and pages; tests put recorders in shared()'s place
    // and restore it.
    struct Ui {
        // The plan sheets: the chosen plan, none when dismissed.
        std::function<QCoro::Task<std::optional<SubscriptionPlan>>(const QWidget* context, const AllCourseData& course)>
            subscriptionPlanSheet;
        std::function<QCoro::Task<std::optional<PricingPlan>>(const QWidget* context, const AllCourseData& course)>
            pricingPlanSheet;
        // The chosen upsell items (possibly none), none when dismissed;
        // `amount` is what the course costs with the plan chosen.
        std::function<QCoro::Task<std::optional<QList<UpsellItem>>>(const QWidget* context, const AllCourseData& course,
                                                                    const QString& amount)>
            upsellSheet;
        // The add-on sheet in `form`: "Skip" or "Add", none when dismissed.
        std::function<QCoro::Task<std::optional<AddOnSheet::Choice>>(
            const QWidget* context, const AllCourseData& course, AddOnSheet::Form form)>
            addOnSheet;
        // The payment entry (PaymentHelper::handlePurchase).
        std::function<void(const QWidget* context, const CommonPaymentModel& model)> handOver;
        // The store's shipping form, which adds the book's price and opens
        // the payment sheet itself.
        std::function<void(const QWidget* context, const AllCourseData& course, const CommonPaymentModel& model)>
            openBookOrderForm;
        // Opens a web address outside the app (UIHelper::openLinks).
        std::function<void(const QWidget* context, const QString& url)> openLink;
        std::function<void(const QWidget* context, const QString& text)> message;

        [[nodiscard]] static Ui standard();
        // What attempts use now; standard() until a test replaces it.
        [[nodiscard]] static Ui& shared();
    };

    // Starts an attempt for `course` and returns at once. `isLinkedCourse`
    // buys a linked institute's course (the app's own API root restored
    // first by the caller); `preSelectedPricingPlan` is a validity plan
    // chosen on the page; `selectedInstallmentPlans` are the instalments
    // paid now.
    static void startPurchase(const QWidget* context, const AllCourseData& course, bool isLinkedCourse = false,
                              std::optional<PricingPlan> preSelectedPricingPlan = std::nullopt,
                              std::optional<QList<InstallmentPlan>> selectedInstallmentPlans = std::nullopt);

    // Claims a free course: "Transaction Successful" and a fresh home page
    // in place of the current one, true; or the error's text and false, the
    // page left as it is.
    static QCoro::Task<bool> buyCourseForFree(const QWidget* context, AllCourseData course);

    // The course sells study material: "study_material_id" is a whole number
    // of at least 1 and the material's record is there. Throws
    // tk::FormatError when the id is there but is not a whole number.
    [[nodiscard]] static bool isStudyMaterialPresent(const AllCourseData& course);
    // The course sells a book: "book_id" is there, is a whole number above 0,
    // and the book's record is there. Throws tk::FormatError when the id is
    // there but is not a whole number.
    [[nodiscard]] static bool isBookPresent(const AllCourseData& course);
};
