#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_terms/test_terms_event.h"
#include "app/blocs/test_terms/test_terms_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of a test's instructions: a load fetches them and
// tells whether the test has a page to show. A failed request or a reply
// that does not read ends in TestTermsError with its text.
class TestTermsBloc final : public tk::Bloc<TestTermsEvent, TestTermsState> {
public:
    explicit TestTermsBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<TestTermsState>;

    QCoro::Task<> loadTestTerms(LoadTestTerms event, Emit emit);

    NetworkHelper m_networkHelper;
};
