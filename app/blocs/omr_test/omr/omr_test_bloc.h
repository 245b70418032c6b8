#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/omr_test/omr/omr_test_event.h"
#include "app/blocs/omr_test/omr/omr_test_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

class OmrQuestionTimes;

// The app-wide controller of the OMR attempt on screen: starts, resumes or
// restarts it with the server, moves between questions, records each marked
// answer, builds the summary and submits the attempt. One attempt at a time.
//
// The answer key is not on the device while the attempt runs: it is fetched
// from the attempt's "solution_url" at submission, before the marks are
// counted, and kept for the result (a reattempt uses it again).
//
// A submission is journaled (OmrSubmissionRecord, LocalRepo): each step's
// result is stored before the next starts, so a retry, or a restart after
// the app was killed, uploads the same answer file and sends the same end
// request. Until the server took it, the stored attempt stays unfinished
// with the submitted sheet and time; only then is it stored completed.
class OmrTestBloc final : public tk::Bloc<OmrTestEvent, OmrTestState> {
public:
    // `times`, the countdown's seconds per question, must outlive it.
    OmrTestBloc(NetworkHelper networkHelper, const OmrQuestionTimes& times);

    // The record whose attempt is open for answering, or null: set once a
    // start, resume or reattempt has loaded it, cleared by a failed start and
    // at submission.
    [[nodiscard]] const SharedTestOmrModel& openAttempt() const { return m_openAttempt; }

private:
    using Emit = tk::Emitter<OmrTestState>;

    // The start or reattempt request of NetworkHelper.
    using OmrOpening = QCoro::Task<bool> (NetworkHelper::*)(tk::Json) const;

    // Sends `request` with the body `bodyOf` makes of `record` and, once the
    // server took it, opens the attempt afresh: a new sheet, stored, at its
    // first question. A failure is emitted as OmrTestError.
    QCoro::Task<> openAfresh(SharedTestOmrModel record, OmrOpening request, tk::Json (*bodyOf)(const TestOmrModel&),
                             Emit emit);
    QCoro::Task<> submitTest(SubmitTest event, Emit emit);
    void open(const SharedTestOmrModel& record, Emit& emit);

    NetworkHelper m_networkHelper;
    const OmrQuestionTimes& m_times;
    SharedTestOmrModel m_openAttempt;
    // Shared with a submission's frame, which may outlive the controller.
    std::shared_ptr<bool> m_submitting = std::make_shared<bool>(false);
};
