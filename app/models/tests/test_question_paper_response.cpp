#include "app/models/tests/test_question_paper_response.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Question = TestQuestionPaperResponse;

// The order toJson writes. Files list "question_ui_type" after "directive";
// reading it never fails, so reading in this order reports the same errors.
constexpr auto kFields = std::to_array<RecordField<Question>>({
    asReceived<&Question::questionUiType>("question_ui_type"),
    requiredText<&Question::id>("id"),
    requiredText<&Question::testSeriesId>("test_series_id"),
    requiredText<&Question::testId>("test_id"),
    requiredText<&Question::questionType>("question_type"),
    requiredText<&Question::question>("question"),
    requiredText<&Question::option1>("option_1"),
    requiredText<&Question::option2>("option_2"),
    requiredText<&Question::option3>("option_3"),
    requiredText<&Question::option4>("option_4"),
    requiredText<&Question::option5>("option_5"),
    requiredText<&Question::option6>("option_6"),
    requiredText<&Question::option7>("option_7"),
    requiredText<&Question::option8>("option_8"),
    requiredText<&Question::option9>("option_9"),
    requiredText<&Question::option10>("option_10"),
    requiredText<&Question::optionImage1>("option_image_1"),
    requiredText<&Question::optionImage2>("option_image_2"),
    requiredText<&Question::optionImage3>("option_image_3"),
    requiredText<&Question::optionImage4>("option_image_4"),
    requiredText<&Question::optionImage5>("option_image_5"),
    requiredText<&Question::optionImage6>("option_image_6"),
    requiredText<&Question::optionImage7>("option_image_7"),
    requiredText<&Question::optionImage8>("option_image_8"),
    requiredText<&Question::optionImage9>("option_image_9"),
    requiredText<&Question::optionImage10>("option_image_10"),
    requiredText<&Question::imageLink1>("image_link_1"),
    requiredText<&Question::imageLink2>("image_link_2"),
    requiredText<&Question::imageLink3>("image_link_3"),
    requiredText<&Question::answer>("answer"),
    requiredText<&Question::solutionHeading>("solution_heading"),
    requiredText<&Question::solutionText>("solution_text"),
    requiredText<&Question::solutionImage1>("solution_image_1"),
    requiredText<&Question::solutionImage2>("solution_image_2"),
    requiredText<&Question::solutionVideo>("solution_video"),
    requiredText<&Question::difficultyLevel>("difficulty_level"),
    requiredText<&Question::topic>("topic"),
    requiredText<&Question::exam>("exam"),
    textOrEmpty<&Question::sectionId>("section_id"),
    requiredText<&Question::subject>("subject"),
    requiredText<&Question::concept_>("concept"),
    requiredText<&Question::reportCount>("report_count"),
    requiredText<&Question::positiveMarks>("positive_marks"),
    requiredText<&Question::negativeMarks>("negative_marks"),
    textOrEmpty<&Question::questionHeading>("question_heading"),
    requiredText<&Question::directive>("directive"),
    optionalText<&Question::headers>("headers"),
    optionalText<&Question::testSeriesTitle>("test_series_title"),
    optionalText<&Question::testTitle>("test_title"),
});

} // namespace

TestQuestionPaperResponse TestQuestionPaperResponse::fromJson(const tk::Json& json)
{
    return readFields<Question>(json, kFields);
}

tk::Json TestQuestionPaperResponse::toJson() const
{
    return writeFields<Question>(*this, kFields);
}
