#include "app/models/quizzes/quiz_questions_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using QuizQuestion = QuizQuestionsData;

// Wire order, which toJson keeps.
constexpr auto kQuizQuestionsDataFields = std::to_array<RecordField<QuizQuestion>>({
    requiredText<&QuizQuestion::id>("id"),
    requiredText<&QuizQuestion::quizId>("quiz_id"),
    requiredText<&QuizQuestion::question>("question"),
    requiredText<&QuizQuestion::option1>("option_1"),
    requiredText<&QuizQuestion::option2>("option_2"),
    requiredText<&QuizQuestion::option3>("option_3"),
    requiredText<&QuizQuestion::option4>("option_4"),
    requiredText<&QuizQuestion::option5>("option_5"),
    requiredText<&QuizQuestion::answer>("answer"),
    requiredText<&QuizQuestion::solutionHeading>("solution_heading"),
    requiredText<&QuizQuestion::solutionText>("solution_text"),
    requiredText<&QuizQuestion::solutionImage>("solution_image"),
    requiredText<&QuizQuestion::solutionVideo>("solution_video"),
    requiredText<&QuizQuestion::correctScore>("correct_score"),
    requiredText<&QuizQuestion::negativeScore>("negative_score"),
    requiredText<&QuizQuestion::difficultyLevel>("difficulty_level"),
    requiredText<&QuizQuestion::questionImage>("question_image"),
    requiredText<&QuizQuestion::optionImage1>("option_image_1"),
    requiredText<&QuizQuestion::optionImage2>("option_image_2"),
    requiredText<&QuizQuestion::optionImage3>("option_image_3"),
    requiredText<&QuizQuestion::optionImage4>("option_image_4"),
    requiredText<&QuizQuestion::optionImage5>("option_image_5"),
});

} // namespace

QuizQuestionsData QuizQuestionsData::fromJson(const tk::Json& json)
{
    return readFields<QuizQuestion>(json, kQuizQuestionsDataFields);
}

tk::Json QuizQuestionsData::toJson() const
{
    return writeFields<QuizQuestion>(*this, kQuizQuestionsDataFields);
}

QuizQuestionsData QuizQuestionsData::copyWith(const QString& option) const
{
    QuizQuestionsData copy = *this;
    copy.chosenOption = option;
    return copy;
}
