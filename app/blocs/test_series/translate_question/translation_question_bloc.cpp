/*
 * Keeps the state of the question translation switch, which starts disabled, can be enabled, and
 * then carries the chosen position.
 */
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"

TranslationQuestionBloc::TranslationQuestionBloc()
    : tk::Bloc<TranslationQuestionEvent, TranslationQuestionState>(TranslationDisabled{})
{
    using Emit = tk::Emitter<TranslationQuestionState>;
    // enableTranslation: a switch already used keeps its position.
    on<EnableTranslation>([this](EnableTranslation, Emit emit) -> QCoro::Task<> {
        if (!std::holds_alternative<IsTranslatedState>(state()))
            emit(TranslationEnabled{});
        // Nothing is awaited; this makes the lambda a coroutine, as its task return type needs.
        co_return;
    });
    // Accepted in whatever state the switch is, disabled included.
    on<TranslateLanguageEvent>([](TranslateLanguageEvent event, Emit emit) -> QCoro::Task<> {
        emit(IsTranslatedState{.translated = event.translated});
        co_return;
    });
}
