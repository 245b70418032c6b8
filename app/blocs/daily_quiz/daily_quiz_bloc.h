#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/daily_quiz/daily_quiz_event.h"
#include "app/blocs/daily_quiz/daily_quiz_state.h"
#include "toolkit/bloc/bloc.h"

// Loads quiz lists, a quiz's questions and the user's rank after a quiz for
// every quiz screen. One app-wide instance; loads run concurrently and each
// state names the request it answers, so screens sharing the controller keep
// to their own answers. A reply that breaks its record's rules fails the
// whole load.
class DailyQuizBloc final : public tk::Bloc<DailyQuizEvent, DailyQuizState> {
public:
    explicit DailyQuizBloc(NetworkHelper networkHelper);

private:
    QCoro::Task<> loadQuizTitles(LoadQuizTitles event, tk::Emitter<DailyQuizState> emit);
    QCoro::Task<> loadQuizQuestions(LoadQuizQuestions event, tk::Emitter<DailyQuizState> emit);
    QCoro::Task<> loadQuizRank(LoadQuizRank event, tk::Emitter<DailyQuizState> emit);

    NetworkHelper m_networkHelper;
};
