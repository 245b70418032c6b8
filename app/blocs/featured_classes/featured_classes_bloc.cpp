#include "app/blocs/featured_classes/featured_classes_bloc.h"

#include "app/blocs/bloc_steps.h"
#include "toolkit/json/json.h"

#include <utility>

FeaturedClassesBloc::FeaturedClassesBloc(NetworkHelper networkHelper)
    : tk::Bloc<FeaturedClassesEvent, FeaturedClassesState>(FeaturedClassesInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadFeaturedClasses>([this](LoadFeaturedClasses event, Emit emit) {
        return loadFeaturedClasses(std::move(event), std::move(emit));
    });
}

QCoro::Task<> FeaturedClassesBloc::loadFeaturedClasses(LoadFeaturedClasses event, Emit emit)
{
    return bloc_steps::loadList<FeaturedClassesLoaded, FeaturedClassesNoVideos, FeaturedClassesError>(
        std::move(emit), FeaturedClassesState(FeaturedClassesLoading{}),
        [api = m_networkHelper, start = std::move(event.start)] {
            tk::Json queries = {{"start", start.toStdString()}};
            return api.getFeaturedClasses(std::move(queries));
        });
}
