#pragma once

#include "app/blocs/omr_test/omr_result/omr_result_event.h"
#include "app/blocs/omr_test/omr_result/omr_result_state.h"
#include "app/models/quizzes/test_omr_solution_model.h"
#include "toolkit/bloc/bloc.h"

#include <optional>

// The result of one OMR attempt, computed on the device from the attempt and
// the answer key stored when it was submitted; no request is made. Made by
// its screen and closed with it.
//
// Answers and key entries pair by position. An "E" the key does not give,
// on a test whose "enable_negative_marks_for_fifth_option" is "0", counts as
// unattempted, and the attempt is stored so at once. A position past the
// end of the key counts as unattempted (its entry carries the question's
// number and no solution).
class OmrResultBloc final : public tk::Bloc<OmrResultEvent, OmrResultState> {
public:
    OmrResultBloc();

    // The answer key stored for `testId`; none when there is none or it does
    // not read (logged).
    static std::optional<TestOmrSolutionModel> storedAnswerKey(const QString& testId);

private:
    using Emit = tk::Emitter<OmrResultState>;

    void load(const LoadOmrResult& event, Emit& emit);
};
