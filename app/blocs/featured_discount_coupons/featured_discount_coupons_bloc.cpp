#include "app/blocs/featured_discount_coupons/featured_discount_coupons_bloc.h"

#include "toolkit/json/json.h"

#include <optional>
#include <utility>

namespace {

QCoro::Task<> loadFeaturedCoupons(NetworkHelper api, LoadFeaturedCoupons event,
                                  tk::Emitter<FeaturedDiscountCouponsState> emit)
{
    std::optional<FeaturedDiscountCouponsState> next;
    try {
        tk::Json queries = {{"courseid", event.courseId.toStdString()},
                            {"folder_wise_course", event.folderWiseCourse.toStdString()}};
        const QList<DiscountDataModel> coupons = co_await api.getDiscountCoupon(std::move(queries));
        if (coupons.isEmpty())
            next = NoDiscountCoupons{};
        else
            next = DiscountCouponLoaded{coupons};
    } catch (...) {
        next = DiscountCouponError{};
    }
    emit(std::move(*next));
}

} // namespace

FeaturedDiscountCouponsBloc::FeaturedDiscountCouponsBloc(NetworkHelper networkHelper)
    : Bloc(DiscountCouponInitialState{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadFeaturedCoupons>([this](LoadFeaturedCoupons event, Emit emit) {
        return loadFeaturedCoupons(m_networkHelper, std::move(event), std::move(emit));
    });
}
