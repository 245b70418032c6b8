#pragma once

#include "app/blocs/subjective_test_attempt/subjective_test_attempt_bloc.h"
#include "app/ui/observable_value.h"
#include "toolkit/bloc/subscription.h"

#include <QString>

// The app-wide attempt controller's states about one test, for the screens
// of that test: a state about another test (a late reply to a screen opened
// before) is dropped, so what the screens show is always their own test's.
// Starts in the initial state, whatever the controller holds.
class SubjectiveAttemptOfTest final {
public:
    SubjectiveAttemptOfTest(SubjectiveTestAttemptBloc& bloc, QString testId)
        : m_bloc(bloc), m_testId(std::move(testId)), m_subscription(bloc.subscribe([this](const auto& state) {
              const QString* about = subjectiveAttemptTestId(state);
              if (about && *about == m_testId)
                  m_state.set(state);
          }))
    {}
    Q_DISABLE_COPY_MOVE(SubjectiveAttemptOfTest)

    [[nodiscard]] ObservableValue<SubjectiveTestAttemptState>& state() { return m_state; }
    [[nodiscard]] const QString& testId() const { return m_testId; }

    void load() { m_bloc.add(LoadSubjectiveTestAttemptEvent{.testId = m_testId}); }
    void reattempt(SubjectiveTestAttemptResponse response)
    {
        m_bloc.add(ReattemptSubjectiveTestEvent{.testId = m_testId, .response = std::move(response)});
    }

private:
    SubjectiveTestAttemptBloc& m_bloc;
    QString m_testId;
    ObservableValue<SubjectiveTestAttemptState> m_state{SubjectiveTestAttemptsInitial{}};
    tk::Subscription m_subscription;
};
