/*
 * Sends a purchase request to the payment sheet in one of four ways: unchanged, marked as a direct
 * test-pass purchase, with a test pass added, or through an offer where the student chooses. The
 * cached flag and configuration are read first, and a failed read becomes an absent value, so an
 * unreadable cache does not stop the purchase. Each path changes its own copy of the request.
 */
#include "app/helpers/payment_helper.h"

#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/payments/common_payment_model.h"
#include "app/screens/common_payment/individual_payment_dialog.h"
#include "app/screens/common_payment/testpass_payment_dialog.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/detach.h"
#include "toolkit/text/number_parse.h"

#include <QPointer>

#include <cmath>
#include <exception>
#include <optional>

namespace {

// The test-pass section of the cached configuration; none without a
// readable cached copy.
std::optional<TestPassRemoteConfig> cachedTestPassSection()
{
    try {
        if (const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration())
            return configuration->testPassRemoteConfig;
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Payment entry: unreadable configuration: ") + QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

// Whether the student may buy a test pass; an absent or unreadable flag
// counts as false.
bool canPurchaseTestpass()
{
    try {
        return LocalRepo().getCanPurchaseTestpass() == true;
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Payment entry: unreadable test-pass flag: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// None when the price is missing, does not parse or is not finite: " 499 " gives 499, "abc" gives
// none.
std::optional<double> testPassPrice(const TestPassRemoteConfig& section)
{
    const std::optional<double> price =
        section.TEST_PASS_PRICE ? tk::parseDouble(QStringView(*section.TEST_PASS_PRICE).trimmed()) : std::nullopt;
    return price && std::isfinite(*price) ? price : std::nullopt;
}

void openPaymentSheet(const QWidget* context, CommonPaymentModel model, StoreNotes storeNotes)
{
    (void)BottomSheetHelper().showCustomBottomSheet(
        context, true, [model, storeNotes] { return new IndividualPaymentDialog(model, storeNotes); });
}

// The offer of a test pass of `price` with the item; its buttons open the
// sheet with or without it, and closing it otherwise ends the purchase.
void offerTestpass(const QWidget* context, const TestPassRemoteConfig& section, double price, CommonPaymentModel model,
                   StoreNotes storeNotes)
{
    // A button of the offer may be pressed after the widget that opened it is gone; the purchase
    // then ends quietly.
    const QPointer<const QWidget> buyer = context;
    auto open = [buyer, model, storeNotes, price](bool added) {
        if (!buyer)
            return;
        // The captured request stays without a pass; the pass goes only into this copy.
        CommonPaymentModel bought = model;
        if (added)
            bought.addTestpassForGroupedPurchase(price);
        openPaymentSheet(buyer, std::move(bought), storeNotes);
    };
    (void)BottomSheetHelper().showCustomBottomSheet<bool>(context, false, [section, open] {
        // The order of the callbacks matters: the first buys without the pass, the second with it.
        return new TestpassPaymentDialog(
            section, [open] { open(false); }, [open] { open(true); });
    });
}

} // namespace

void PaymentHelper::handlePurchase(const QWidget* context, const CommonPaymentModel& model, bool ignoreTestpass)
{
    // The coroutine takes its parameters by value, so the caller's model need not outlive this
    // call.
    tk::detach(startIndividualPayment(context, model, ignoreTestpass));
}

// Nothing is awaited in here, so the body runs to its end within the call and the plain context
// pointer is not kept across a suspension.
QCoro::Task<> PaymentHelper::startIndividualPayment(const QWidget* context, CommonPaymentModel model,
                                                    bool ignoreTestpass, StoreNotes storeNotes,
                                                    bool testpassDirectPurchase)
{
    const std::optional<TestPassRemoteConfig> section = cachedTestPassSection();
    const bool canPurchase = canPurchaseTestpass();
    // Comes before the direct purchase, so with ignoreTestpass set, or without the flag, even a
    // direct purchase opens with its request unchanged.
    if (!canPurchase || ignoreTestpass) {
        openPaymentSheet(context, std::move(model), std::move(storeNotes));
        co_return;
    }
    // The direct purchase needs neither the section nor its price.
    if (testpassDirectPurchase) {
        model.addTestpassForDirectPurchase();
        openPaymentSheet(context, std::move(model), std::move(storeNotes));
        co_return;
    }
    // A price exists only when the section does, so past the next check both can be dereferenced.
    const std::optional<double> price = section ? testPassPrice(*section) : std::nullopt;
    if (!price) {
        dLog(QStringLiteral("Payment entry: no test-pass price to offer"));
        openPaymentSheet(context, std::move(model), std::move(storeNotes));
        co_return;
    }
    // A mandatory pass is added without asking, so the offer is skipped.
    if (isOn(section->TEST_PASS_MANDATORY)) {
        model.addTestpassForGroupedPurchase(*price);
        openPaymentSheet(context, std::move(model), std::move(storeNotes));
        co_return;
    }
    offerTestpass(context, *section, *price, std::move(model), std::move(storeNotes));
}
