#pragma once

#include "app/blocs/test_series/question_number/question_number_event.h"
#include "app/blocs/test_series/question_number/question_number_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide number of the question the exam shows; it keeps the last
// number between attempts until the instructions screen sends 1.
class QuestionNumberBloc final : public tk::Bloc<QuestionNumberEvent, QuestionNumberState> {
public:
    QuestionNumberBloc();
};
