#pragma once

#include "app/blocs/bloc_steps.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/identity.h"

#include <exception>
#include <utility>

// The one shape of every free-class load: `Loading`, then `NoData` for an
// empty list or `Loaded` holding it, or `Error` with the failure's text.
// `call` holds the API client, so the request outlives a controller closed
// meanwhile; nothing is emitted then.
template<typename Loading, typename NoData, typename Loaded, typename Error, typename State, typename Call>
QCoro::Task<> freeCourseListLoad(tk::Emitter<State> emit, Call call)
{
    return bloc_steps::loadThen(
        std::move(emit), State(Loading{}), std::move(call),
        [](auto list) -> State {
            if (list.isEmpty())
                return NoData{};
            return Loaded{tk::Identity(std::move(list))};
        },
        [](const std::exception_ptr& error) -> State {
            return Error{.message = QString::fromStdString(tk::describeError(error))};
        });
}
