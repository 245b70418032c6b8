/*
 * Hands a single request to bloc_steps::loadThen, together with the loading state and the two
 * functions that turn a reply or a failure into the state that follows.
 */
#include "app/blocs/test_maker_home/test_maker_home_bloc.h"

#include "app/blocs/bloc_steps.h"

#include <exception>
#include <utility>

TestMakerHomeBloc::TestMakerHomeBloc(NetworkHelper networkHelper)
    : Bloc(TestMakerHomeInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestSeriesEvent>([this](LoadTestSeriesEvent, Emit emit) { return loadTestSeries(std::move(emit)); });
}

QCoro::Task<> TestMakerHomeBloc::loadTestSeries(Emit emit)
{
    // The request captures its own copy of the helper, and neither mapping touches the controller,
    // so none of the three lambdas depends on `this`.
    return bloc_steps::loadThen(
        std::move(emit), TestMakerHomeState(TestMakerHomeLoading{}),
        [api = m_networkHelper] { return api.getTestMakerTestSeries(); },
        [](const TestMakerTestSeriesResponse& reply) -> TestMakerHomeState {
            // Splitting off the empty reply here is what keeps the loaded state's list non-empty.
            if (reply.data.isEmpty())
                return TestMakerHomeNoData{};
            TestMakerTestSeriesLoaded loaded;
            loaded.series.reserve(reply.data.size());
            for (const TestMakerTestSeriesData& series : reply.data)
                loaded.series.append(TestMakerSeriesEntry(series));
            return loaded;
        },
        [](const std::exception_ptr&) -> TestMakerHomeState { return TestMakerHomeError{}; });
}
