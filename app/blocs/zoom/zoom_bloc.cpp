/*
 * Answers LoadZoom with ZoomLoading and at once ZoomError, without waiting on anything in between.
 */
#include "app/blocs/zoom/zoom_bloc.h"

ZoomBloc::ZoomBloc(NetworkHelper networkHelper) : Bloc(ZoomInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadZoom>([](LoadZoom, tk::Emitter<ZoomState> emit) -> QCoro::Task<> {
        emit(ZoomLoading{});
        emit(ZoomError{.message = kNothingToLoad});
        co_return;
    });
}
