/*
 * Reports a student's submission of one subjective test, either fetched from the server or handed
 * back by the screen for another attempt. Both handlers emit the loading state first and copy the
 * event's test id into every state.
 */
#include "app/blocs/subjective_test_attempt/subjective_test_attempt_bloc.h"

#include "app/storage/local_repo.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"

#include <exception>
#include <optional>
#include <utility>

SubjectiveTestAttemptBloc::SubjectiveTestAttemptBloc(NetworkHelper networkHelper)
    : Bloc(SubjectiveTestAttemptsInitial{}), m_networkHelper(std::move(networkHelper))
{
    on<LoadSubjectiveTestAttemptEvent>([this](LoadSubjectiveTestAttemptEvent event, Emit emit) {
        return loadSubjectiveTestAttempt(std::move(event), std::move(emit));
    });
    on<ReattemptSubjectiveTestEvent>([this](ReattemptSubjectiveTestEvent event, Emit emit) {
        return reattemptTest(std::move(event), std::move(emit));
    });
}

QCoro::Task<> SubjectiveTestAttemptBloc::loadSubjectiveTestAttempt(LoadSubjectiveTestAttemptEvent event, Emit emit)
{
    const QString testId = event.testId;
    emit(SubjectiveTestAttemptLoading{.testId = testId});
    // Held by the frame: the request outlives a controller closed meanwhile.
    const NetworkHelper api = m_networkHelper;
    // Starts as no data, so a missing attempt, or one without a result, needs no branch of its
    // own.
    SubjectiveTestAttemptState next = SubjectiveTestAttemptNoData{.testId = testId};
    try {
        tk::Json query = tk::Json::object();
        query["userid"] = LocalRepo().getUserId();
        query["test_id"] = testId;
        std::optional<SubjectiveTestAttemptResponse> attempt = co_await api.getSubjectiveTestAttempt(std::move(query));
        if (attempt && attempt->result)
            next = SubjectiveTestAttemptLoaded{.testId = testId, .response = std::move(*attempt)};
    } catch (...) {
        next = SubjectiveTestAttemptError{
            .testId = testId, .message = QString::fromStdString(tk::describeError(std::current_exception()))};
    }
    // The emitter may be done by the time the reply arrives, and the outcome is then dropped.
    if (emit.isDone())
        co_return;
    emit(std::move(next));
}

QCoro::Task<> SubjectiveTestAttemptBloc::reattemptTest(ReattemptSubjectiveTestEvent event, Emit emit)
{
    // The loading state keeps two equal loaded states from following each other directly when the
    // same test is reattempted twice.
    emit(SubjectiveTestAttemptLoading{.testId = event.testId});
    emit(SubjectiveTestAttemptLoaded{.testId = event.testId, .response = std::move(event.response), .reattempt = true});
    co_return;
}
