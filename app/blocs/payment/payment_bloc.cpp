#include "app/blocs/payment/payment_bloc.h"

#include "app/api/custom_network_exception.h"
#include "app/blocs/bloc_steps.h"
#include "app/config/flavor_config.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/purchase_request_texts.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/payments/purchase_response_model.h"
#include "app/storage/session_generation.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/text/dart_text.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using PaymentEmit = tk::Emitter<PaymentState>;

constexpr qint64 kPaymentAddressStored = 200;

// Whatever went wrong, a free purchase tells the student only this.
const QString kFreePurchaseFailedText = QStringLiteral("Transaction failed, Please try again");

PaymentState paymentErrorOf(const std::exception_ptr& error)
{
    return PaymentError{.message = QString::fromStdString(tk::describeError(error))};
}

// A coupon's code as requests send it; empty without a coupon.
QString couponCodeText(const std::optional<DiscountDataModel>& coupon)
{
    if (!coupon || coupon->couponCode.is_null())
        return {};
    return tk::dartText(coupon->couponCode);
}

// A stored coupon; one that does not read back counts as none, so the
// request it belongs to still goes out, without it.
template<typename Read>
std::optional<DiscountDataModel> readableStoredCoupon(Read read)
{
    try {
        return read();
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Unreadable stored coupon: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// The gateway the institute's configuration names; Razorpay before one is
// loaded.
QString configuredGatewayName()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    const PaymentGateway gateway =
        configuration ? configuration->basicRemoteConfig.PAYMENT_GATEWAY : PaymentGateway::razorpay;
    return paymentGatewayName(gateway);
}

tk::Json pendingPurchaseForm(const CreatePurchase& event, const LocalRepo& repo)
{
    const CommonPaymentModel& model = event.paymentModel;
    const PurchaseRequestTexts texts = PurchaseRequestTexts::of(model);
    tk::Json form = tk::Json::object();
    form["userid"] = repo.getUserId();
    form["itemid"] = model.itemId;
    form["transactionid"] = event.transactionid;
    form["itemtype"] = texts.itemType;
    form["amount"] = model.amount;
    form["is_studymaterial_selected"] = texts.studyMaterialSelected;
    form["is_book_selected"] = texts.bookSelected;
    form["pricing_plan_id"] = texts.pricingPlanId;
    form["dorrinvale_teacher_id"] = model.dorrinvaleTeacherId;
    return form;
}

tk::Json gatewayOrderForm(const CreateIndividualOrder& event, const LocalRepo& repo)
{
    const CommonPaymentModel& model = event.paymentModel;
    const PurchaseRequestTexts texts = PurchaseRequestTexts::of(model);
    tk::Json form = tk::Json::object();
    form["gatewayType"] = configuredGatewayName();
    form["currency"] = model.currency.value_or(QStringLiteral("INR"));
    if (model.referCredits)
        form["refer_credits"] = *model.referCredits;
    form["userid"] = repo.getUserId();
    form["itemid"] = model.itemId;
    form["itemtype"] = texts.itemType;
    form["coupon_code"] = checkoutCouponCode(repo);
    if (event.addressId)
        form["address_id"] = *event.addressId;
    texts.addChoices(form, model);
    return form;
}

tk::Json paymentCouponQuery(const ApplyDiscount& event, const LocalRepo& repo)
{
    tk::Json query = tk::Json::object();
    query["coupon_code"] = event.couponCode.toUpper().trimmed();
    query["user_id"] = repo.getUserId();
    query["item_type"] = event.itemType;
    query["item_id"] = event.itemId;
    if (!event.pricingPlanId.isEmpty())
        query["pricing_plan_id"] = event.pricingPlanId;
    if (!event.installmentNo.isEmpty())
        query["installment_no"] = event.installmentNo;
    return query;
}

QCoro::Task<> createPendingPurchase(NetworkHelper api, LocalRepo repo, CreatePurchase event, PaymentEmit emit)
{
    tk::Json form = pendingPurchaseForm(event, repo);
    return bloc_steps::loadThen(
        std::move(emit), PaymentState(Processing{}),
        [api, form = std::move(form)]() mutable { return api.postPurchase(std::move(form)); },
        [](const PurchaseResponseModel&) -> PaymentState { return PurchaseCreated{}; }, &paymentErrorOf);
}

QCoro::Task<> savePostalAddress(NetworkHelper api, SavePaymentAddressDetails event, PaymentEmit emit)
{
    std::optional<PaymentState> next;
    try {
        SavePaymentAddressResponse saved = co_await api.savePaymentAddress(std::move(event.address));
        if (saved.status == kPaymentAddressStored)
            next = PaymentAddressSaved{.response = std::move(saved)};
        else
            next = PaymentError{.message = saved.message};
    } catch (...) {
        next = paymentErrorOf(std::current_exception());
    }
    emit(std::move(*next));
}

QCoro::Task<> createGatewayOrder(NetworkHelper api, LocalRepo repo, CreateIndividualOrder event, PaymentEmit emit)
{
    tk::Json form = gatewayOrderForm(event, repo);
    const bool subscription = event.paymentModel.subscriptionPlan.has_value();
    return bloc_steps::loadThen(
        std::move(emit), PaymentState(Processing{}),
        [api, form = std::move(form), subscription]() mutable {
            return api.createOrder(std::move(form), subscription);
        },
        [addressId = std::move(event.addressId)](CreateOrderResponseModel order) -> PaymentState {
            return IndividualOrderCreated{.order = std::move(order), .addressId = addressId};
        },
        &paymentErrorOf);
}

// The address id of a store item's saved address ("" without one); throws
// when the server did not store it.
QCoro::Task<QString> freePurchaseAddressId(NetworkHelper api, BuyForFree event)
{
    if (event.paymentModel.itemType != PaymentItemType::store || event.address.empty())
        co_return QString();
    const SavePaymentAddressResponse saved = co_await api.savePaymentAddress(std::move(event.address));
    if (saved.status != kPaymentAddressStored)
        throw std::runtime_error("the address was not stored: " + saved.message.toStdString());
    co_return QString::number(saved.data);
}

QCoro::Task<> claimFreePurchase(NetworkHelper api, BuyForFree event, PaymentEmit emit)
{
    bool bought = false;
    try {
        QString itemId = event.paymentModel.itemId;
        QString itemType = paymentItemTypeCode(event.paymentModel.itemType);
        std::optional<QString> couponCode = couponCodeText(event.coupon);
        std::optional<QString> pricingPlanId;
        if (event.paymentModel.coursePricingPlan)
            pricingPlanId = tk::dartText(event.paymentModel.coursePricingPlan->id);
        QString savedAddressId = co_await freePurchaseAddressId(api, std::move(event));
        std::optional<QString> addressId = std::move(savedAddressId);
        bought = co_await api.buyCourseForFree(std::move(itemId), std::move(itemType), std::move(addressId),
                                               std::move(couponCode), std::move(pricingPlanId));
    } catch (...) {
        dLog(QStringLiteral("Free purchase failed: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    if (bought)
        emit(PaymentSuccess{});
    else
        emit(PaymentError{.message = kFreePurchaseFailedText});
}

QCoro::Task<> checkPaymentCoupon(NetworkHelper api, LocalRepo repo, ApplyDiscount event, PaymentEmit emit)
{
    emit(Processing{});
    tk::Json query = paymentCouponQuery(event, repo);
    const QString request = tk::dartText(query);
    // The coupon is stored only for the session that asked for it.
    const SessionFence session;
    std::optional<PaymentState> next;
    try {
        DiscountDataModel coupon = co_await api.applyDiscount(std::move(query));
        if (session.holds())
            (void)repo.setDiscountModel(coupon);
        next = DiscountApplied{.coupon = std::move(coupon)};
    } catch (const CustomException& rejected) {
        // The API client's only CustomException here: the server's 404 for a
        // code it does not know.
        next = DiscountFailed{.message = rejected.toString()};
    } catch (...) {
        next =
            DiscountError{.message = QStringLiteral("Request : => ") + request + QStringLiteral("\n Response : \n =>") +
                                     QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    emit(std::move(*next));
}

QCoro::Task<> applyPaymentCredits(LocalRepo repo, ApplyCredits event, PaymentEmit emit)
{
    emit(Processing{});
    // The balance is the stored profile's, which the app otherwise keeps
    // only after an identity check: without one the profile is fetched and
    // stored first. Without an answer there is no balance to use.
    try {
        const UserProfile profile = co_await repo.getUserProfileData();
        (void)profile;
    } catch (...) {
        dLog(QStringLiteral("The profile with the credits could not be fetched: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    try {
        const double usable = UIHelper::getUsableCredits(event.amount);
        if (usable <= 0)
            emit(InsufficientCredits{});
        else
            emit(CreditsApplied{.remainingAmount = event.amount - usable, .creditsUsed = usable});
    } catch (...) {
        emit(paymentErrorOf(std::current_exception()));
    }
}

// A handler whose states follow at once.
QCoro::Task<> emitPaymentStates(PaymentEmit emit, std::vector<PaymentState> states)
{
    for (PaymentState& state : states)
        emit(std::move(state));
    co_return;
}

} // namespace

PaymentBloc::PaymentBloc(NetworkHelper networkHelper, LocalRepo localRepo)
    : tk::Bloc<PaymentEvent, PaymentState>(PaymentInitial{}), m_networkHelper(networkHelper), m_localRepo(localRepo)
{
    on<CreatePurchase>([this](CreatePurchase event, Emit emit) {
        return createPendingPurchase(m_networkHelper, m_localRepo, std::move(event), std::move(emit));
    });
    on<SavePaymentAddressDetails>([this](SavePaymentAddressDetails event, Emit emit) {
        return savePostalAddress(m_networkHelper, std::move(event), std::move(emit));
    });
    on<CreateIndividualOrder>([this](CreateIndividualOrder event, Emit emit) {
        return createGatewayOrder(m_networkHelper, m_localRepo, std::move(event), std::move(emit));
    });
    on<BuyForFree>([this](BuyForFree event, Emit emit) {
        return claimFreePurchase(m_networkHelper, std::move(event), std::move(emit));
    });
    on<ApplyDiscount>([this](ApplyDiscount event, Emit emit) {
        return checkPaymentCoupon(m_networkHelper, m_localRepo, std::move(event), std::move(emit));
    });
    on<CheckPreAppliedCoupons>([this](CheckPreAppliedCoupons event, Emit emit) {
        return checkPreAppliedCoupons(std::move(event), std::move(emit));
    });
    on<ShowDiscount>([](ShowDiscount, Emit emit) { return emitPaymentStates(std::move(emit), {DiscountEnabled{}}); });
    on<ApplyCredits>(
        [this](ApplyCredits event, Emit emit) { return applyPaymentCredits(m_localRepo, event, std::move(emit)); });
    on<RemoveCredits>([](RemoveCredits, Emit emit) {
        return emitPaymentStates(std::move(emit), {Processing{}, CreditsRemoved{}});
    });
    on<CreateCartOrder>([](CreateCartOrder, Emit emit) {
        return emitPaymentStates(std::move(emit),
                                 {PaymentError{.message = QStringLiteral("A cart cannot be checked out")}});
    });
}

QCoro::Task<> PaymentBloc::checkPreAppliedCoupons(CheckPreAppliedCoupons event, Emit emit)
{
    // Runs to its end before it returns: `this` is never used after a wait.
    const std::optional<DiscountDataModel> stored =
        readableStoredCoupon([this, &event] { return m_localRepo.getAppliedCoupon(event.itemId); });
    if (!stored || emit.isDone())
        co_return;
    // Removed before it is checked, so it is applied once only.
    (void)m_localRepo.clearAppliedCoupon(event.itemId);
    add(ApplyDiscount{.couponCode = couponCodeText(stored),
                      .itemType = std::move(event.itemType),
                      .itemId = std::move(event.itemId),
                      .pricingPlanId = std::move(event.pricingPlanId),
                      .installmentNo = std::move(event.installmentNo)});
}
