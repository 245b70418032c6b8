/*
 * Loads the sessions of one workshop and reports them as a single state per request. The reply
 * becomes the loaded or the no-data state, and an exception becomes the error state with its text.
 * Nothing is emitted before the reply, so the previous state stays visible meanwhile.
 */
#include "app/blocs/workshop/work_shop_session_bloc.h"

#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <optional>
#include <utility>

WorkShopSessionBloc::WorkShopSessionBloc(NetworkHelper networkHelper)
    : tk::Bloc<WorkShopSessionEvent, WorkShopSessionState>(WorkShopSessionInitialState{}),
      m_networkHelper(std::move(networkHelper))
{
    on<FetchWorkShopSessionEvent>([this](FetchWorkShopSessionEvent event, Emit emit) {
        return getWorkShopSession(std::move(event), std::move(emit));
    });
}

QCoro::Task<> WorkShopSessionBloc::getWorkShopSession(FetchWorkShopSessionEvent event, Emit emit)
{
    // The client is copied into the frame, so the request outlives a
    // controller closed meanwhile; the emitter then drops the outcome.
    const NetworkHelper api = m_networkHelper;
    tk::Json query = tk::Json::object();
    query["workshopId"] = event.workshopId;
    std::optional<WorkShopSessionState> next;
    try {
        QList<WorkShopSession> sessions = co_await api.getWorkShopSessionList(std::move(query));
        if (sessions.isEmpty())
            next = WorkShopSessionNoDataState{};
        else
            next = WorkShopSessionLoadedState{tk::Identity(std::move(sessions))};
    } catch (...) {
        // The text is taken inside the handler, because std::current_exception gives the failure
        // only while it is being handled.
        next =
            WorkShopSessionErrorState{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    // Each path above has filled `next`, so the dereference is valid.
    emit(std::move(*next));
}
