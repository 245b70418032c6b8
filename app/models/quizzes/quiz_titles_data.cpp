#include "app/models/quizzes/quiz_titles_data.h"

#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Quiz = QuizTitlesData;

// Wire order, which toJson keeps.
constexpr auto kQuizTitlesDataFields = std::to_array<RecordField<Quiz>>({
    requiredText<&Quiz::id>("id"),
    requiredText<&Quiz::title>("title"),
    requiredText<&Quiz::exam>("exam"),
    optionalText<&Quiz::time>("time"),
    optionalText<&Quiz::marks>("marks"),
    dateTime<&Quiz::datetime>("datetime"),
    dateTime<&Quiz::datetimestart>("datetimestart"),
    dateTime<&Quiz::datetimeend>("datetimeend"),
    optionalText<&Quiz::showSolutions>("show_solutions"),
    optionalText<&Quiz::showExplanation>("show_explanation"),
    optionalText<&Quiz::showResults>("show_results"),
    optionalText<&Quiz::showRank>("show_rank"),
    optionalText<&Quiz::checkattempt>("checkattempt"),
    integerOr<&Quiz::allowAttempt, -1>("allow_attempt"),
    optionalInteger<&Quiz::totalquestion>("totalquestion"),
    optionalText<&Quiz::quizSolutionsVideo>("quiz_solutions_video"),
    optionalText<&Quiz::showSolutionsVideo>("show_solutions_video"),
    optionalText<&Quiz::showInstantSolution>("show_instant_solution"),
    optionalText<&Quiz::shuffleQuestions>("shuffle_questions"),
    optionalText<&Quiz::pdfLink>("pdf_link"),
});

} // namespace

QuizTitlesData QuizTitlesData::fromJson(const tk::Json& json)
{
    return readFields<Quiz>(json, kQuizTitlesDataFields);
}

tk::Json QuizTitlesData::toJson() const
{
    return writeFields<Quiz>(*this, kQuizTitlesDataFields);
}

QuizTitlesData QuizTitlesData::fromCourseRecordData(const CourseRecordData& item)
{
    return {.id = courseText(item.quizTitleId),
            .title = courseText(item.title),
            .exam = courseText(item.exam),
            .time = courseText(item.maxTimeAllowed)};
}
