#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/quick_links/quick_links_event.h"
#include "app/blocs/quick_links/quick_links_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the quick links. Every load starts afresh; a
// failure, a reply that breaks the record rules included, becomes
// QuickLinkError with the failure's text.
class QuickLinksBloc final : public tk::Bloc<QuickLinksEvent, QuickLinksState> {
public:
    explicit QuickLinksBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<QuickLinksState>;

    QCoro::Task<> loadQuickLink(LoadQuickLink event, Emit emit);

    NetworkHelper m_networkHelper;
};
