#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/subjective_test_attempt/subjective_test_attempt_event.h"
#include "app/blocs/subjective_test_attempt/subjective_test_attempt_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of the subjective test on screen: each test screen
// loads the student's submission of its test when it opens and after an
// accepted submission. Loads run to their end; with several in flight the
// one that finishes last sets the state, and the states name their test.
class SubjectiveTestAttemptBloc final : public tk::Bloc<SubjectiveTestAttemptEvent, SubjectiveTestAttemptState> {
public:
    explicit SubjectiveTestAttemptBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<SubjectiveTestAttemptState>;

    QCoro::Task<> loadSubjectiveTestAttempt(LoadSubjectiveTestAttemptEvent event, Emit emit);
    QCoro::Task<> reattemptTest(ReattemptSubjectiveTestEvent event, Emit emit);

    NetworkHelper m_networkHelper;
};
