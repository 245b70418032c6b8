/*
 * Fetches the analysis of one test and reports loading, then exactly one outcome unless the
 * emitter is done by then. The outcome is gathered in a local variable across the wait, so
 * success, absence and failure share one closing check and emit.
 */
#include "app/blocs/test_result/test_result_bloc.h"

#include "app/helpers/test_web_view_switch.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>
#include <optional>
#include <utility>

TestResultBloc::TestResultBloc(NetworkHelper networkHelper)
    : Bloc(TestResultInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestResult>(
        [this](LoadTestResult event, Emit emit) { return loadTestResult(std::move(event), std::move(emit)); });
}

QCoro::Task<> TestResultBloc::loadTestResult(LoadTestResult event, Emit emit)
{
    // Read once before the wait, so the loading and no-data states of one load carry the same
    // value.
    const bool webView = testWebViewSwitch();
    emit(TestResultLoading{.webViewInTest = webView});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    // No data is the starting assumption; an analysis or an exception replaces it, and an empty
    // optional leaves it standing.
    TestResultState next = NoTestResultDataLoaded{.webViewInTest = webView};
    tk::Json query = tk::Json::object();
    query["test_id"] = event.testId;
    try {
        std::optional<TestResultModel> analysis = co_await api.getTestResultAnalysis(std::move(query));
        if (analysis)
            next = TestResultLoaded{.analysis = std::move(*analysis)};
    } catch (...) {
        next = TestResultError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    if (emit.isDone())
        co_return;
    emit(std::move(next));
}
