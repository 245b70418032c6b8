#include "app/blocs/test_terms/test_terms_bloc.h"

#include "app/models/tests/test_term.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>

TestTermsBloc::TestTermsBloc(NetworkHelper networkHelper)
    : Bloc(TestTermsInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadTestTerms>(
        [this](LoadTestTerms event, Emit emit) { return loadTestTerms(std::move(event), std::move(emit)); });
}

QCoro::Task<> TestTermsBloc::loadTestTerms(LoadTestTerms event, Emit emit)
{
    emit(TestTermsLoading{});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    std::optional<TestTermsState> next;
    try {
        // Built member by member: GCC's coroutines reject a braced JSON here.
        tk::Json query = tk::Json::object();
        query["testtitleid"] = event.testTitleId;
        const TestTerm reply = co_await api.getTestTerms(std::move(query));
        if (reply.data.termsUrl.trimmed().isEmpty())
            next = TestTermsNoData{};
        else
            next = TestTermsLoaded{.data = reply.data};
    } catch (...) {
        next = TestTermsError{.message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    if (emit.isDone())
        co_return;
    emit(std::move(*next));
}
