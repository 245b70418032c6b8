/*
 * Takes a QR payment from its creation through the polls to its end. A creation ends the previous
 * session, puts a fresh one in m_session and shares it with a coroutine that saves the address,
 * has the code made and records the server's id. A poll goes ahead only when that session is live
 * and its id matches. Since requests overlap, the coroutines read the live flag again after their
 * awaits, and the one that ends the session clears it, so later answers are dropped.
 */
#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"

#include "app/config/flavor_config.h"
#include "app/helpers/purchase_request_texts.h"
#include "app/models/payments/save_payment_address_response.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <optional>
#include <utility>

namespace {

using QRCodePaymentEmit = tk::Emitter<QRCodePaymentState>;
using QRSession = QRCodePaymentBloc::Session;

// The one status under which the address reply's `data` is used as the address id; another status
// ends the session with the reply's message.
constexpr qint64 kQRPaymentAddressStored = 200;

QRCodePaymentState qrPaymentErrorOf(const std::exception_ptr& error)
{
    return QRCodePaymentErrorState{.message = QString::fromStdString(tk::describeError(error))};
}

// The API root the payment service reports the paid purchase to: the
// alternate root when set, the app's own root for a purchase with a test
// pass, else the current one.
QString qrPaymentBaseUrl(const CommonPaymentModel& purchase)
{
    const FlavorConfig& config = FlavorConfig::instance();
    // The order decides: an alternate root wins even for a purchase with a test pass. A root that
    // is not set gives an empty string, not a failure.
    if (config.alternateBaseUrl)
        return *config.alternateBaseUrl;
    if (purchase.isTestpassSelected || purchase.isTestpassDirectPurchase)
        return config.baseUrlAlias.value_or(QString());
    return config.baseUrl.value_or(QString());
}

// The session request: the purchase's fields, then the notes the payment
// service hands back with the paid purchase. No gateway is named: the code
// is the gateway.
tk::Json qrPaymentRequest(const CommonPaymentModel& purchase, const QString& addressId)
{
    const LocalRepo repo;
    const PurchaseRequestTexts texts = PurchaseRequestTexts::of(purchase);
    // Read once, so that the notes and the body carry the same coupon.
    const QString couponCode = checkoutCouponCode(repo);

    tk::Json notes = tk::Json::object();
    notes["address_id"] = addressId;
    notes["base_url"] = qrPaymentBaseUrl(purchase);
    notes["user_id"] = repo.getUserId();
    // The notes carry the enum's number, while the body below takes its item type from the texts.
    // Renumbering the enum would change what is sent here.
    notes["item_type"] = static_cast<int>(purchase.itemType);
    notes["item_id"] = purchase.itemId;
    notes["amount"] = purchase.amount;
    notes["is_studymaterial_selected"] = texts.studyMaterialSelected;
    notes["is_book_selected"] = texts.bookSelected;
    notes["upsell_items"] = texts.upsellList;
    notes["installment_no"] = texts.installmentList;
    notes["pricing_plan_id"] = texts.pricingPlanId;
    notes["is_testpass_selected"] = texts.testpassSelected;
    notes["test_pass_mandatory"] = texts.testPassMandatory;
    notes["coupon_code"] = couponCode;
    // Without credits the key is left out, not sent as null or 0; the body below does the same.
    if (purchase.referCredits)
        notes["refer_credits"] = *purchase.referCredits;

    tk::Json body = tk::Json::object();
    body["currency"] = purchase.currency.value_or(QStringLiteral("INR"));
    body["userid"] = repo.getUserId();
    body["itemid"] = purchase.itemId;
    body["itemtype"] = texts.itemType;
    body["coupon_code"] = couponCode;
    body["amount"] = purchase.amount;
    texts.addChoices(body, purchase);
    if (purchase.referCredits)
        body["refer_credits"] = *purchase.referCredits;
    body["notes"] = std::move(notes);
    return body;
}

// Saves the address (for any kind of item) and makes the session; an address
// the server did not store ends it with the server's message.
QCoro::Task<> createQRSession(NetworkHelper api, CreateQRPaymentEvent event, std::shared_ptr<QRSession> session,
                              QRCodePaymentEmit emit)
{
    emit(QRCodePaymentLoadingState{});
    // Collects the outcome of every path, a refused address and a thrown error included, so that
    // one look at the live flag below covers them all.
    std::optional<QRCodePaymentState> next;
    try {
        QString addressId;
        // Without an address this request is skipped and `address_id` goes out as an empty string.
        if (!event.address.empty()) {
            const SavePaymentAddressResponse saved = co_await api.savePaymentAddress(std::move(event.address));
            if (saved.status == kQRPaymentAddressStored)
                addressId = QString::number(saved.data);
            else
                next = QRCodePaymentErrorState{.message = saved.message};
        }
        // Already set when the address was refused; no payment session is then asked for.
        if (!next) {
            tk::Json request = qrPaymentRequest(event.purchase, addressId);
            QRCodePaymentModel made = co_await api.createQRPayment(std::move(request));
            // Must be in place before the created state goes out, because a poll whose id differs
            // from it is dropped, and must be copied before `made` is moved from.
            session->id = made.id;
            next = QRCodePaymentCreatedState{.session = std::move(made)};
        }
    } catch (...) {
        next = qrPaymentErrorOf(std::current_exception());
    }
    // Read after the last await: if the session ended meanwhile, nothing is reported, not even an
    // error.
    if (!session->live)
        co_return;
    // `next` holds a value on every path to here. Only a created session stays live for polls; an
    // error ends it before the state is emitted.
    if (!std::holds_alternative<QRCodePaymentCreatedState>(*next))
        session->live = false;
    emit(std::move(*next));
}

// A true answer ends the session paid, a failure ends it with the error's
// text; a false answer changes nothing.
QCoro::Task<> checkQRSession(NetworkHelper api, CheckQRPaymentPaymentEvent event, std::shared_ptr<QRSession> session,
                             QRCodePaymentEmit emit)
{
    // `session` is null before the first creation. The test for an empty id matters because a
    // session still being made has an empty id too, which an empty poll would otherwise match.
    if (!session || !session->live || event.qrCodeId.isEmpty() || session->id != event.qrCodeId)
        co_return;
    tk::Json query = tk::Json::object();
    query["qrCodeId"] = event.qrCodeId;
    std::optional<QRCodePaymentState> next;
    try {
        const bool paid = co_await api.checkQRCodePaymentStatus(std::move(query));
        if (paid)
            next = QRCodePaymentSuccessfullState{};
    } catch (...) {
        next = qrPaymentErrorOf(std::current_exception());
    }
    // When two overlapping polls both come back paid, the first clears the flag and the second
    // stops here, so the success is reported once.
    if (!next || !session->live)
        co_return;
    session->live = false;
    emit(std::move(*next));
}

// Clears the flag before emitting, so that the answer to a poll still under way is dropped.
QCoro::Task<> endQRSessionByTime(std::shared_ptr<QRSession> session, QRCodePaymentEmit emit)
{
    if (session)
        session->live = false;
    emit(QRCodePaymentTimeOver{});
    co_return;
}

} // namespace

QRCodePaymentBloc::QRCodePaymentBloc(NetworkHelper networkHelper)
    : tk::Bloc<QRCodePaymentEvent, QRCodePaymentState>(QRCodePaymentInitialState{}), m_networkHelper(networkHelper)
{
    on<CreateQRPaymentEvent>([this](CreateQRPaymentEvent event, tk::Emitter<QRCodePaymentState> emit) {
        // Must come before m_session is replaced: the earlier coroutine holds its own pointer to
        // the old session and learns of its end only through that flag.
        endSession();
        m_session = std::make_shared<Session>();
        return createQRSession(m_networkHelper, std::move(event), m_session, std::move(emit));
    });
    on<CheckQRPaymentPaymentEvent>([this](CheckQRPaymentPaymentEvent event, tk::Emitter<QRCodePaymentState> emit) {
        // The poll gets its own pointer to the session, so a creation that follows cannot swap the
        // session under it.
        return checkQRSession(m_networkHelper, std::move(event), m_session, std::move(emit));
    });
    on<QRPaymentTimeOverEvent>([this](QRPaymentTimeOverEvent, tk::Emitter<QRCodePaymentState> emit) {
        return endQRSessionByTime(m_session, std::move(emit));
    });
}

// Only marks the session and emits nothing. Requests under way are not cancelled; they run to
// their end and find the flag cleared.
void QRCodePaymentBloc::endSession()
{
    if (m_session)
        m_session->live = false;
}
