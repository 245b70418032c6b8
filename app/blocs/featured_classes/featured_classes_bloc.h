#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/featured_classes/featured_classes_event.h"
#include "app/blocs/featured_classes/featured_classes_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the featured (free YouTube) classes. Every load
// starts afresh; a failure, a reply that breaks the record rules included,
// becomes FeaturedClassesError with the failure's text.
class FeaturedClassesBloc final : public tk::Bloc<FeaturedClassesEvent, FeaturedClassesState> {
public:
    explicit FeaturedClassesBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<FeaturedClassesState>;

    QCoro::Task<> loadFeaturedClasses(LoadFeaturedClasses event, Emit emit);

    NetworkHelper m_networkHelper;
};
