#pragma once

#include "app/blocs/test_series/translate_question/translation_question_event.h"
#include "app/blocs/test_series/translate_question/translation_question_state.h"
#include "toolkit/bloc/bloc.h"

// The app-wide second-language switch of the exam: offered once a paper with
// a second language has loaded, and from then on for every later attempt
// too (it never goes back to TranslationDisabled).
class TranslationQuestionBloc final : public tk::Bloc<TranslationQuestionEvent, TranslationQuestionState> {
public:
    TranslationQuestionBloc();
};
