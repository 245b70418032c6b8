#include "app/blocs/live_test_titles/live_test_titles_bloc.h"

#include <utility>

namespace {

QCoro::Task<> failLiveTestTitles(tk::Emitter<LiveTestTitlesState> emit)
{
    emit(LiveTestTitlesLoading{});
    emit(LiveTestTitlesError{});
    co_return;
}

} // namespace

LiveTestTitlesBloc::LiveTestTitlesBloc(NetworkHelper networkHelper)
    : tk::Bloc<LiveTestTitlesEvent, LiveTestTitlesState>(LiveTestTitlesInitial{}),
      m_networkHelper(std::move(networkHelper))
{
    on<LoadLiveTestTitles>(
        [](LoadLiveTestTitles, tk::Emitter<LiveTestTitlesState> emit) { return failLiveTestTitles(std::move(emit)); });
    on<LoadSubjectiveLiveTestTitle>([](LoadSubjectiveLiveTestTitle, tk::Emitter<LiveTestTitlesState> emit) {
        return failLiveTestTitles(std::move(emit));
    });
}
