#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/search/search_event.h"
#include "app/blocs/search/search_state.h"
#include "toolkit/bloc/bloc.h"

// The search page's own controller: one request per GetSearch, answered with
// the reply and its five result groups. Any failure, a result that breaks
// its record's format included, becomes SearchError.
class SearchBloc final : public tk::Bloc<SearchEvent, SearchState> {
public:
    explicit SearchBloc(NetworkHelper networkHelper);

    // The five groups of `response`, in the order Tests, Courses, Batches,
    // Products, Docs; only Batches carries `expiryDate`, the others "0".
    [[nodiscard]] static QList<SearchExpansionTileData> groupsOf(const SearchResponseModel& response,
                                                                 const QString& expiryDate);

private:
    using Emit = tk::Emitter<SearchState>;

    QCoro::Task<> getSearch(GetSearch event, Emit emit);

    NetworkHelper m_networkHelper;
};
