/*
 * Maps a question of a paper to and from JSON with a single table in which every key is an
 * optional text. fromJson fills the record from the table and toJson writes it back from the same
 * rows, so both directions share names and order. Compared with TestQuestionPaperResponse, which
 * reads the same kind of item, a missing "question" or "answer" is no error here and simply leaves
 * the member empty. The two key sets also differ: this one has "sortingparam", "deleted" and
 * "image_check", but not "headers", "test_series_title" or "test_title".
 */
#include "app/models/tests/test_question_solution.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

using Solution = TestQuestionSolution;

// The order toJson writes.
constexpr auto kTestQuestionSolutionFields = std::to_array<RecordField<Solution>>({
    optionalText<&Solution::id>("id"),
    optionalText<&Solution::testSeriesId>("test_series_id"),
    optionalText<&Solution::testId>("test_id"),
    optionalText<&Solution::questionType>("question_type"),
    optionalText<&Solution::questionUiType>("question_ui_type"),
    optionalText<&Solution::question>("question"),
    optionalText<&Solution::option1>("option_1"),
    optionalText<&Solution::option2>("option_2"),
    optionalText<&Solution::option3>("option_3"),
    optionalText<&Solution::option4>("option_4"),
    optionalText<&Solution::option5>("option_5"),
    optionalText<&Solution::option6>("option_6"),
    optionalText<&Solution::option7>("option_7"),
    optionalText<&Solution::option8>("option_8"),
    optionalText<&Solution::option9>("option_9"),
    optionalText<&Solution::option10>("option_10"),
    optionalText<&Solution::optionImage1>("option_image_1"),
    optionalText<&Solution::optionImage2>("option_image_2"),
    optionalText<&Solution::optionImage3>("option_image_3"),
    optionalText<&Solution::optionImage4>("option_image_4"),
    optionalText<&Solution::optionImage5>("option_image_5"),
    optionalText<&Solution::optionImage6>("option_image_6"),
    optionalText<&Solution::optionImage7>("option_image_7"),
    optionalText<&Solution::optionImage8>("option_image_8"),
    optionalText<&Solution::optionImage9>("option_image_9"),
    optionalText<&Solution::optionImage10>("option_image_10"),
    optionalText<&Solution::imageLink1>("image_link_1"),
    optionalText<&Solution::imageLink2>("image_link_2"),
    optionalText<&Solution::imageLink3>("image_link_3"),
    optionalText<&Solution::answer>("answer"),
    optionalText<&Solution::solutionHeading>("solution_heading"),
    optionalText<&Solution::solutionText>("solution_text"),
    optionalText<&Solution::solutionImage1>("solution_image_1"),
    optionalText<&Solution::solutionImage2>("solution_image_2"),
    optionalText<&Solution::solutionVideo>("solution_video"),
    optionalText<&Solution::difficultyLevel>("difficulty_level"),
    optionalText<&Solution::topic>("topic"),
    optionalText<&Solution::exam>("exam"),
    optionalText<&Solution::sectionId>("section_id"),
    optionalText<&Solution::subject>("subject"),
    optionalText<&Solution::concept_>("concept"),
    optionalText<&Solution::reportCount>("report_count"),
    optionalText<&Solution::positiveMarks>("positive_marks"),
    optionalText<&Solution::negativeMarks>("negative_marks"),
    optionalText<&Solution::sortingparam>("sortingparam"),
    optionalText<&Solution::questionHeading>("question_heading"),
    optionalText<&Solution::directive>("directive"),
    optionalText<&Solution::deleted>("deleted"),
    optionalText<&Solution::imageCheck>("image_check"),
});

// Stops the build when a row is added or lost without this number being changed too. It checks the
// count alone: a row naming the wrong key or the wrong member still compiles.
static_assert(kTestQuestionSolutionFields.size() == 49);

} // namespace

// Optional does not mean any kind: a number under "question_ui_type" fails here, though
// TestQuestionPaperResponse takes that key as it comes.
TestQuestionSolution TestQuestionSolution::fromJson(const tk::Json& json)
{
    return readFields<Solution>(json, kTestQuestionSolutionFields);
}

// Absent and null are not told apart after reading, so an item read from an empty object is
// written with all its keys, each null.
tk::Json TestQuestionSolution::toJson() const
{
    return writeFields<Solution>(*this, kTestQuestionSolutionFields);
}
