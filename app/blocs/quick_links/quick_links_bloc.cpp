/*
 * Answers a load with the loading state and one request from the asked offset, whose outcome
 * bloc_steps::loadList turns into one of the three states named as its template arguments.
 */
#include "app/blocs/quick_links/quick_links_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/json/json.h"

#include <utility>

QuickLinksBloc::QuickLinksBloc(NetworkHelper networkHelper)
    : tk::Bloc<QuickLinksEvent, QuickLinksState>(QuickLinkInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadQuickLink>(
        [this](LoadQuickLink event, Emit emit) { return loadQuickLink(std::move(event), std::move(emit)); });
}

QCoro::Task<> QuickLinksBloc::loadQuickLink(LoadQuickLink event, Emit emit)
{
    // This method is no coroutine, so `event` is gone once it returns; the request therefore owns
    // its client and offset.
    return bloc_steps::loadList<QuickLinkLoaded, QuickLinkNoData, QuickLinkError>(
        std::move(emit), QuickLinksState(QuickLinkLoading{}), [api = m_networkHelper, start = std::move(event.start)] {
            tk::Json queries = {{"start", start.toStdString()}};
            return api.getQuickLink(std::move(queries));
        });
}
