#pragma once

#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/emitter.h"

#include <QTimer>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <exception>
#include <optional>
#include <utility>

// The steps the list controllers' handlers are made of.
namespace bloc_steps {

// `loading`, then what `outcome` makes of the result of `call`, or what
// `failure` makes of the exception. `call` holds the API client it sends
// through, so the request outlives a controller closed meanwhile; nothing is
// emitted then.
template<typename State, typename Call, typename Outcome, typename Failure>
QCoro::Task<> loadThen(tk::Emitter<State> emit, State loading, Call call, Outcome outcome, Failure failure)
{
    emit(std::move(loading));
    std::optional<State> next;
    try {
        next = outcome(co_await call());
    } catch (...) {
        next = failure(std::current_exception());
    }
    emit(std::move(*next));
}

// `loading`, then the state `read` makes of a stored list, or what `failure`
// makes of the exception (none: nothing more is emitted). The read waits for
// the next turn of the event loop, so that the network event a screen sends
// right after this one shares its loading state (an equal state is dropped)
// and no spinner covers the stored list.
template<typename State, typename Read, typename Failure>
QCoro::Task<> readAfterTurn(tk::Emitter<State> emit, State loading, Read read, Failure failure)
{
    emit(std::move(loading));
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await qCoro(turn).waitForTimeout();
    if (emit.isDone())
        co_return;
    std::optional<State> next;
    try {
        next = read();
    } catch (...) {
        next = failure(std::current_exception());
    }
    if (next)
        emit(std::move(*next));
}

// `loading`, then NoData for an empty list from `call`, Loaded with the list
// otherwise, or Error with the failure's text (its `message`).
template<typename Loaded, typename NoData, typename Error, typename State, typename Call>
QCoro::Task<> loadList(tk::Emitter<State> emit, State loading, Call call)
{
    return loadThen(
        std::move(emit), std::move(loading), std::move(call),
        [](auto list) -> State {
            if (list.isEmpty())
                return NoData{};
            return Loaded{std::move(list)};
        },
        [](const std::exception_ptr& error) -> State {
            return Error{.message = QString::fromStdString(tk::describeError(error))};
        });
}

} // namespace bloc_steps
