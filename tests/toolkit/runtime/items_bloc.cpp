/*
 * Registers three handlers that answer events with states, a wait or an exception. Handlers that
 * wait ask the emitter whether it is done before going on.
 */
#include "tests/toolkit/runtime/items_bloc.h"

#include "toolkit/time/clock.h"

#include <stdexcept>

namespace ts {

ItemsBloc::ItemsBloc() : Bloc(ItemsInitial{})
{
    on<LoadItems>([this](LoadItems event, tk::Emitter<ItemsState> emit) -> QCoro::Task<> {
        // Counted before any wait, so a caller sees the new count as soon as `add` returns.
        ++m_requests;
        emit(ItemsLoading{});
        // Without a wait the answer comes at once, as from a cache.
        if (event.wait > std::chrono::milliseconds::zero()) {
            co_await tk::delay(event.wait);
            // The controller may have gone during the wait, leaving `this` dangling.
            if (emit.isDone())
                co_return;
        }
        emit(ItemsLoaded{event.id});
    });
    on<FailLoading>([](FailLoading event, tk::Emitter<ItemsState> emit) -> QCoro::Task<> {
        if (event.afterWait) {
            co_await tk::delay(std::chrono::milliseconds(10));
            if (emit.isDone())
                co_return;
        }
        throw std::runtime_error("loading failed");
    });
    on<ShowRecord>([](ShowRecord event, tk::Emitter<ItemsState> emit) -> QCoro::Task<> {
        emit(RecordShown{event.record});
        co_return;
    });
}

} // namespace ts
