#include "app/blocs/mock_test/mock_test_bloc.h"

#include <utility>

namespace {

QCoro::Task<> failMockTestLoad(tk::Emitter<MockTestState> emit)
{
    emit(MockTestLoading{});
    emit(MockTestError{MockTestBloc::kUnavailable});
    co_return;
}

} // namespace

MockTestBloc::MockTestBloc(NetworkHelper networkHelper)
    : tk::Bloc<MockTestEvent, MockTestState>(MockTestInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadMockTest>([](LoadMockTest, tk::Emitter<MockTestState> emit) { return failMockTestLoad(std::move(emit)); });
}
