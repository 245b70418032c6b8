#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/featured_discount_coupons/featured_discount_coupons_event.h"
#include "app/blocs/featured_discount_coupons/featured_discount_coupons_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the coupons a course page features. It holds
// one list for the whole app: every load replaces it, whichever page asked.
// No loading state is emitted, so a strip keeps what it showed until the
// reply; any failure (a coupon that does not read included) ends in
// DiscountCouponError, which the strips show as nothing.
class FeaturedDiscountCouponsBloc final : public tk::Bloc<FeaturedDiscountCouponsEvent, FeaturedDiscountCouponsState> {
public:
    explicit FeaturedDiscountCouponsBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FeaturedDiscountCouponsState>;

    NetworkHelper m_networkHelper;
};
