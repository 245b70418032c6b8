#pragma once

#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/emitter.h"

#include <QString>

#include <exception>

// What the comment and reply controllers share of their live queries.
namespace live_thread {

// Emits, for every value event of `listener`, the state `loaded` makes of its
// snapshot and, when the query fails, the state `failed` makes of the
// error's text. Both stop with the listener.
template<typename State, typename Loaded, typename Failed>
void emitEachValue(firebase::ValueListener* listener, tk::Emitter<State> emit, Loaded loaded, Failed failed)
{
    QObject::connect(listener, &firebase::ValueListener::valueChanged, listener,
                     [emit, loaded](const firebase::DataSnapshot& snapshot) { emit(loaded(snapshot)); });
    QObject::connect(listener, &firebase::ValueListener::failed, listener,
                     [emit, failed](const firebase::DatabaseException& error) { emit(failed(error.message())); });
}

// The text of the exception being handled.
[[nodiscard]] inline QString failureText()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace live_thread
