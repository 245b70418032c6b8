#include "app/blocs/testimonials/testimonial_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <optional>
#include <utility>

TestimonialBloc::TestimonialBloc(NetworkHelper networkHelper)
    : tk::Bloc<TestimonialEvent, TestimonialState>(TestimonialInitialState{}), m_networkHelper(std::move(networkHelper))
{
    on<AddTestimonialEvent>(
        [this](AddTestimonialEvent event, Emit emit) { return submitTestimonials(std::move(event), std::move(emit)); });
}

QCoro::Task<> TestimonialBloc::submitTestimonials(AddTestimonialEvent event, Emit emit)
{
    // Its own copy of the client, so the post outlives a controller closed
    // meanwhile; nothing is emitted then.
    const NetworkHelper api = m_networkHelper;
    emit(TestimonialLoading{});
    std::optional<TestimonialState> next;
    try {
        // The rating goes as decimal text, "0.0" for no star.
        tk::Json body = {{"user_id", LocalRepo().getUserId()},
                         {"rating", tk::dartText(event.rating)},
                         {"testimonial", event.testimonial}};
        co_await api.addTestimonials(std::move(body));
        next = TestimonialSubmittedState{};
    } catch (...) {
        next = TestimonialFailedState{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    emit(std::move(*next));
}
