#include "app/models/quizzes/quiz_questions_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Question = QuizQuestionsData;

// Wire order, which toJson keeps.
constexpr auto kFields = std::to_array<RecordField<Question>>({
    requiredText<&Question::id>("id"),
    requiredText<&Question::quizId>("quiz_id"),
    requiredText<&Question::question>("question"),
    requiredText<&Question::option1>("option_1"),
    requiredText<&Question::option2>("option_2"),
    requiredText<&Question::option3>("option_3"),
    requiredText<&Question::option4>("option_4"),
    requiredText<&Question::option5>("option_5"),
    requiredText<&Question::answer>("answer"),
    requiredText<&Question::solutionHeading>("solution_heading"),
    requiredText<&Question::solutionText>("solution_text"),
    requiredText<&Question::solutionImage>("solution_image"),
    requiredText<&Question::solutionVideo>("solution_video"),
    requiredText<&Question::correctScore>("correct_score"),
    requiredText<&Question::negativeScore>("negative_score"),
    requiredText<&Question::difficultyLevel>("difficulty_level"),
    requiredText<&Question::questionImage>("question_image"),
    requiredText<&Question::optionImage1>("option_image_1"),
    requiredText<&Question::optionImage2>("option_image_2"),
    requiredText<&Question::optionImage3>("option_image_3"),
    requiredText<&Question::optionImage4>("option_image_4"),
    requiredText<&Question::optionImage5>("option_image_5"),
});

} // namespace

QuizQuestionsData QuizQuestionsData::fromJson(const tk::Json& json)
{
    return readFields<Question>(json, kFields);
}

tk::Json QuizQuestionsData::toJson() const
{
    return writeFields<Question>(*this, kFields);
}

QuizQuestionsData QuizQuestionsData::copyWith(const QString& option) const
{
    QuizQuestionsData copy = *this;
    copy.chosenOption = option;
    return copy;
}
