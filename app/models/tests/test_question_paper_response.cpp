/*
 * Reads and writes question-paper items through one table that pairs each JSON key with the member
 * holding it. listFromJson takes a whole paper and hands each element to fromJson, which goes
 * through the table; toJson uses the same table the other way, and toString renders what toJson
 * returns. The row order therefore sets the order of the written keys and, through it, which keys
 * the debug text spans. The kind of a row decides what a missing key does: fail, read as the empty
 * text, or leave the member without a value.
 */
#include "app/models/tests/test_question_paper_response.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "app/models/tests/record_debug_text.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"

#include <array>
#include <string>

namespace {

using PaperQuestion = TestQuestionPaperResponse;

// The order toJson writes. Files list "question_ui_type" after "directive";
// reading it never fails, so reading in this order reports the same errors.
constexpr auto kTestQuestionPaperResponseFields = std::to_array<RecordField<PaperQuestion>>({
    asReceived<&PaperQuestion::questionUiType>("question_ui_type"),
    requiredText<&PaperQuestion::id>("id"),
    requiredText<&PaperQuestion::testSeriesId>("test_series_id"),
    requiredText<&PaperQuestion::testId>("test_id"),
    requiredText<&PaperQuestion::questionType>("question_type"),
    requiredText<&PaperQuestion::question>("question"),
    requiredText<&PaperQuestion::option1>("option_1"),
    requiredText<&PaperQuestion::option2>("option_2"),
    requiredText<&PaperQuestion::option3>("option_3"),
    requiredText<&PaperQuestion::option4>("option_4"),
    requiredText<&PaperQuestion::option5>("option_5"),
    requiredText<&PaperQuestion::option6>("option_6"),
    requiredText<&PaperQuestion::option7>("option_7"),
    requiredText<&PaperQuestion::option8>("option_8"),
    requiredText<&PaperQuestion::option9>("option_9"),
    requiredText<&PaperQuestion::option10>("option_10"),
    requiredText<&PaperQuestion::optionImage1>("option_image_1"),
    requiredText<&PaperQuestion::optionImage2>("option_image_2"),
    requiredText<&PaperQuestion::optionImage3>("option_image_3"),
    requiredText<&PaperQuestion::optionImage4>("option_image_4"),
    requiredText<&PaperQuestion::optionImage5>("option_image_5"),
    requiredText<&PaperQuestion::optionImage6>("option_image_6"),
    requiredText<&PaperQuestion::optionImage7>("option_image_7"),
    requiredText<&PaperQuestion::optionImage8>("option_image_8"),
    requiredText<&PaperQuestion::optionImage9>("option_image_9"),
    requiredText<&PaperQuestion::optionImage10>("option_image_10"),
    requiredText<&PaperQuestion::imageLink1>("image_link_1"),
    requiredText<&PaperQuestion::imageLink2>("image_link_2"),
    requiredText<&PaperQuestion::imageLink3>("image_link_3"),
    requiredText<&PaperQuestion::answer>("answer"),
    requiredText<&PaperQuestion::solutionHeading>("solution_heading"),
    requiredText<&PaperQuestion::solutionText>("solution_text"),
    requiredText<&PaperQuestion::solutionImage1>("solution_image_1"),
    requiredText<&PaperQuestion::solutionImage2>("solution_image_2"),
    requiredText<&PaperQuestion::solutionVideo>("solution_video"),
    requiredText<&PaperQuestion::difficultyLevel>("difficulty_level"),
    requiredText<&PaperQuestion::topic>("topic"),
    requiredText<&PaperQuestion::exam>("exam"),
    textOrEmpty<&PaperQuestion::sectionId>("section_id"),
    requiredText<&PaperQuestion::subject>("subject"),
    requiredText<&PaperQuestion::concept_>("concept"),
    requiredText<&PaperQuestion::reportCount>("report_count"),
    requiredText<&PaperQuestion::positiveMarks>("positive_marks"),
    requiredText<&PaperQuestion::negativeMarks>("negative_marks"),
    textOrEmpty<&PaperQuestion::questionHeading>("question_heading"),
    requiredText<&PaperQuestion::directive>("directive"),
    optionalText<&PaperQuestion::headers>("headers"),
    optionalText<&PaperQuestion::testSeriesTitle>("test_series_title"),
    optionalText<&PaperQuestion::testTitle>("test_title"),
});

} // namespace

// Only members with a row in the table are filled. A member added to the struct without a row
// would keep its default here, and no error would say so.
TestQuestionPaperResponse TestQuestionPaperResponse::fromJson(const tk::Json& json)
{
    return readFields<PaperQuestion>(json, kTestQuestionPaperResponseFields);
}

// Uses the rows that fromJson reads with, so a key cannot be read under one name and written under
// another.
tk::Json TestQuestionPaperResponse::toJson() const
{
    return writeFields<PaperQuestion>(*this, kTestQuestionPaperResponseFields);
}

QList<TestQuestionPaperResponse> TestQuestionPaperResponse::listFromJson(const tk::Json& paper)
{
    // Null or a single question object is refused here, before the loop indexes by position. An
    // empty list passes and gives an empty result.
    if (!paper.is_array()) {
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(paper)));
    }
    QList<TestQuestionPaperResponse> questions;
    // The size is known up front, so the list need not grow while it is filled. The cast goes from
    // the unsigned JSON size to Qt's signed size type.
    questions.reserve(qsizetype(paper.size()));
    // Counts positions instead of iterating over the items, because the handler below needs the
    // index.
    for (std::size_t index = 0; index < paper.size(); ++index) {
        try {
            questions.push_back(fromJson(paper[index]));
        } catch (const tk::FormatError& error) {
            // fromJson knows only the key that failed, so the position is added here: a null
            // "option_7" in the fourth item leaves as "[3].option_7". The questions read so far
            // are dropped with the local list, so a caller never gets part of a paper.
            throw error.within("[" + std::to_string(index) + "]");
        }
    }
    return questions;
}

QString TestQuestionPaperResponse::toString() const
{
    // The span from "id" to "directive" follows the order of toJson. It leaves out
    // "question_ui_type", written before "id", and the three optional keys written after
    // "directive". Moving rows in the table changes what is logged.
    return recordDebugText(u"TestQuestionPaperResponse", toJson(), {}, {.first = "id", .last = "directive"});
}
