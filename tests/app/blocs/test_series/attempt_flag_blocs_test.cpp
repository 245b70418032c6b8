/*
 * Checks the small blocs behind a test attempt: which questions are marked as attempted, which
 * number is current, and whether the translation switch is offered. The attempted flags are one
 * list shared by the bloc and the states it has emitted, so marks show up in a state already held
 * without a new one being announced. The other blocs emit only when something changes. The
 * attempted tests call settle before reading results, while the others read them straight after
 * add.
 */
#include "app/blocs/test_series/is_attempted/is_attempted_bloc.h"
#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_series/translate_question/translation_question_bloc.h"

#include "tests/app/blocs/test_series/test_series_fixture.h"
#include "tests/support/uncaught_errors.h"
#include "toolkit/bloc/bloc_recorder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using IsAttemptedBlocTest = TestSeriesTest;

// Lets handlers started by events sent just before run to their end.
void settle()
{
    (void)ts::waitFor([] { return false; }, 20ms);
}

TEST_F(IsAttemptedBlocTest, MarksChangeTheOneListInPlace)
{
    const tk::BlocRecorder<IsAttemptedState> recorder(*attemptedBloc);
    attemptedBloc->add(InitiateListEvent{.count = 3});
    settle();
    ASSERT_EQ(recorder.states().size(), 1u);
    // A copy of the state, but its flags still refer to the bloc's list, which the checks below
    // rely on.
    const IsQuestionAttemptedState held = std::get<IsQuestionAttemptedState>(recorder.states()[0]);
    EXPECT_EQ(*held.flags, (QList<bool>{false, false, false}));

    // Question numbers start at 1: number 1 sets index 0, and number 3 sets index 2 and then
    // clears it again.
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = 1, .attempted = true});
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = 3, .attempted = true});
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = 3, .attempted = false});
    settle();
    // The state held since reads the current flags; nothing more was announced.
    EXPECT_EQ(*held.flags, (QList<bool>{true, false, false}));
    EXPECT_EQ(recorder.states().size(), 1u);

    // A new list is a new state, even with the same flags.
    attemptedBloc->add(InitiateListEvent{.count = 3});
    settle();
    EXPECT_EQ(recorder.states().size(), 2u);
    // The new list replaces the old one and doesn't reset it, so the earlier state keeps its
    // marks.
    EXPECT_EQ(*held.flags, (QList<bool>{true, false, false}));
}

TEST_F(IsAttemptedBlocTest, ANumberOutsideTheListIsRefused)
{
    const ts::UncaughtErrors errors;
    attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = 1, .attempted = true});
    settle();
    EXPECT_EQ(errors.count(), 1) << "before any list";
    attemptedBloc->add(InitiateListEvent{.count = 2});
    // With two questions the valid numbers are 1 and 2. These three each raise an error, which
    // with the one before makes 4, and leave the flags alone.
    for (const qint64 number : {qint64(0), qint64(3), qint64(-1)})
        attemptedBloc->add(MarkQuestionAsAttempted{.questionNumber = number, .attempted = true});
    settle();
    EXPECT_EQ(errors.count(), 4);
    EXPECT_EQ(*std::get<IsQuestionAttemptedState>(attemptedBloc->state()).flags, (QList<bool>{false, false}));
}

TEST(QuestionNumberBlocTest, AnnouncesOnlyANewNumber)
{
    QuestionNumberBloc bloc;
    EXPECT_EQ(std::get<CurrentQuestionNumberState>(bloc.state()).questionNumber, 1);
    const tk::BlocRecorder<QuestionNumberState> recorder(bloc);
    // The bloc starts at 1, so the first event is silent, as is the second 4. That leaves 4 and 2.
    for (const qint64 number : {qint64(1), qint64(4), qint64(4), qint64(2)})
        bloc.add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = number});
    EXPECT_EQ(recorder.states(),
              (std::vector<QuestionNumberState>{CurrentQuestionNumberState{4}, CurrentQuestionNumberState{2}}));
}

TEST(TranslationQuestionBlocTest, TheSwitchIsOfferedOnceAndKeepsItsPosition)
{
    TranslationQuestionBloc bloc;
    EXPECT_TRUE(std::holds_alternative<TranslationDisabled>(bloc.state()));
    const tk::BlocRecorder<TranslationQuestionState> recorder(bloc);
    // Of these six events three emit: the first enable and the two translate events. An enable
    // after that is ignored, so it can't set a chosen position back.
    bloc.add(EnableTranslation{});
    bloc.add(EnableTranslation{});
    bloc.add(TranslateLanguageEvent{.translated = true});
    bloc.add(EnableTranslation{});
    bloc.add(TranslateLanguageEvent{.translated = false});
    bloc.add(EnableTranslation{});
    EXPECT_EQ(recorder.states(), (std::vector<TranslationQuestionState>{TranslationEnabled{}, IsTranslatedState{true},
                                                                        IsTranslatedState{false}}));
}

} // namespace
