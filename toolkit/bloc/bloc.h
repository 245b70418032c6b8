#pragma once

#include "toolkit/bloc/bloc_base.h"
#include "toolkit/bloc/emitter.h"

#include <qcoro/qcorotask.h>

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace tk {
namespace detail {

template<typename E, typename Variant>
struct VariantIndex;

template<typename E, typename... Alternatives>
struct VariantIndex<E, std::variant<Alternatives...>> {
    static constexpr std::size_t find()
    {
        constexpr bool matches[] = {std::is_same_v<E, Alternatives>...};
        for (std::size_t i = 0; i < sizeof...(Alternatives); ++i)
            if (matches[i])
                return i;
        return sizeof...(Alternatives);
    }
    static constexpr std::size_t value = find();
    static_assert(value < sizeof...(Alternatives), "the event type is not an alternative of the controller's Event");
};

} // namespace detail

// A controller driven by events. A subclass registers one coroutine handler
// per event type in its constructor:
//
//     on<LoadSliderData>([this](LoadSliderData event, tk::Emitter<SliderState> emit) -> QCoro::Task<> {
//         emit(SliderLoading{});
//         auto slides = co_await m_api.slides(event.courseId);
//         if (emit.isDone())
//             co_return;
//         emit(SliderLoaded{slides});
//     });
//
// Each event starts its handler at once, even while earlier ones still wait:
// handlers run concurrently, not queued. A handler still waiting when the
// controller is closed or destroyed must not touch it afterwards; the emitter
// (a coroutine parameter, so it lives in the handler's frame) tells it so.
// Every handler takes the emitter: one that took only the event would have
// no safe way to learn that the controller is gone.
template<typename Event, typename State>
class Bloc : public BlocBase<State> {
public:
    using EventType = Event;

    // Ignored once the controller is closed.
    void add(Event event)
    {
        if (this->isClosed())
            return;
        Dispatch& handler = m_handlers[event.index()];
        if (!handler) {
            BlocCore::reportUnhandled(event.index());
            return;
        }
        BlocCore::watch(handler(event));
    }

protected:
    explicit Bloc(State initial) : BlocBase<State>(std::move(initial)) {}

    template<typename E, typename Handler>
    requires std::is_invocable_r_v<QCoro::Task<>, Handler&, E, Emitter<State>> void on(Handler handler)
    {
        Dispatch& slot = m_handlers[detail::VariantIndex<E, Event>::value];
        if (slot)
            throw std::logic_error("an event type takes a single handler");
        slot = [this, handler = std::move(handler)](Event& event) mutable {
            return handler(std::get<E>(std::move(event)), this->emitter());
        };
    }

private:
    using Dispatch = std::function<QCoro::Task<>(Event&)>;
    std::array<Dispatch, std::variant_size_v<Event>> m_handlers;
};

} // namespace tk
