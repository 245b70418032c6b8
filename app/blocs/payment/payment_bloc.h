#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/payment/payment_event.h"
#include "app/blocs/payment/payment_state.h"
#include "app/storage/local_repo.h"
#include "toolkit/bloc/bloc.h"

// The server side of one purchase: the payment sheet's coupons and referral
// credits, and the checkout's pending purchase, postal address, gateway order
// and free purchase. It never talks to a gateway itself. Each sheet and each
// checkout screen makes its own, over its own API client and store, and it
// ends with its screen.
//
// Handlers run concurrently (a coupon check and a credits change may be in
// flight at once) and keep nothing between events but the current state.
// The coupon a check accepts stays in the store as the checkout's coupon
// (DISCOUNT_MODEL), which the gateway order reads, until a screen removes it.
class PaymentBloc final : public tk::Bloc<PaymentEvent, PaymentState> {
public:
    PaymentBloc(NetworkHelper networkHelper, LocalRepo localRepo);

private:
    using Emit = tk::Emitter<PaymentState>;

    QCoro::Task<> checkPreAppliedCoupons(CheckPreAppliedCoupons event, Emit emit);

    NetworkHelper m_networkHelper;
    LocalRepo m_localRepo;
};
