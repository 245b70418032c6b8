#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/testimonials/testimonial_event.h"
#include "app/blocs/testimonials/testimonial_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller that posts new testimonials for the signed-in
// user: TestimonialLoading, then TestimonialSubmittedState or
// TestimonialFailedState with the failure's text. The approved ones shown on
// the dashboard come through the dashboard's controller.
class TestimonialBloc final : public tk::Bloc<TestimonialEvent, TestimonialState> {
public:
    explicit TestimonialBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestimonialState>;

    QCoro::Task<> submitTestimonials(AddTestimonialEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
