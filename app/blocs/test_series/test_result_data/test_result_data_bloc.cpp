/*
 * Turns a request for a test's stored attempt into a loading state followed by loaded, no-data or
 * error. A test-maker test is answered at once without a request; any other is looked up by the
 * current user and the test id.
 */
#include "app/blocs/test_series/test_result_data/test_result_data_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"

#include <utility>

TestResultDataBloc::TestResultDataBloc(NetworkHelper networkHelper)
    : Bloc(TestResultDataInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<GetTestResultDataEvent>([this](GetTestResultDataEvent event, Emit emit) {
        return getTestResultData(std::move(event), std::move(emit));
    });
}

QCoro::Task<> TestResultDataBloc::getTestResultData(GetTestResultDataEvent event, Emit emit)
{
    emit(TestResultDataLoading{});
    if (event.testTitleData.fromTestMaker) {
        emit(TestResultDataLoaded{});
        co_return;
    }
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    tk::Json query = tk::Json::object();
    query["user_id"] = LocalRepo().getUserId();
    query["test_id"] = event.testId;
    TestResultDataState next;
    try {
        TestResultResponseData data = co_await api.getTestResult(std::move(query));
        // One paper is enough: no-data needs both question fields empty.
        if (data.questions.isEmpty() && data.questions2.isEmpty())
            next = TestResultDataNoData{};
        else
            next = TestResultDataLoaded{.data = std::move(data)};
    } catch (...) {
        next = TestResultDataError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    // The emitter may have finished during the await, so the outcome waits in `next` and is
    // dropped here if it comes too late.
    if (!emit.isDone())
        emit(std::move(next));
}
