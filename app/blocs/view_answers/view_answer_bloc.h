#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/view_answers/view_answer_event.h"
#include "app/blocs/view_answers/view_answer_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide controller of an instant doubt's answer: each LoadAnswer asks
// the doubt service for one match's video answer, ViewAnswerLoading first,
// then the answer or ViewAnswerError with the failure's text (any status but
// 200, no reply, a reply that does not read). It keeps only its last state.
class ViewAnswerBloc final : public tk::Bloc<ViewAnswerEvent, ViewAnswerState> {
public:
    explicit ViewAnswerBloc(NetworkHelper networkHelper);

private:
    using Emit = tk::Emitter<ViewAnswerState>;

    QCoro::Task<> loadAnswersList(LoadAnswer event, Emit emit);

    NetworkHelper m_networkHelper;
};
