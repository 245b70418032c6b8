/*
 * Converts a PDF test between its struct and JSON through one table of fields, which readFields
 * and writeFields go through for the two directions. Each row picks the helper that decides how
 * tolerant its key is, and the entries under "QNA" are converted by the QNA type's own pair of
 * functions. Only the response type needs a row built here, since it maps to an enum with a
 * fallback.
 */
#include "app/models/tests/test_pdf_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Test = TestPDFData;

// Makes the row for the response type, which the struct holds as a plain enum value and not as an
// optional, so reading has to settle on some value.
constexpr RecordField<Test> responseType(std::string_view key)
{
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Test& test) {
                // When the conversion yields no value, pdf is taken. The fallback is not
                // remembered: toJson then writes the form of pdf, not what was received.
                test.responseType =
                    subjectiveTestResponseTypeFromJson(json.raw(name)).value_or(SubjectiveTestResponseType::pdf);
            },
            [](const Test& test) { return tk::Json(subjectiveTestResponseTypeToJson(test.responseType)); }};
}

// Wire order, which toJson keeps.
constexpr auto kTestPdfDataFields = std::to_array<RecordField<Test>>({
    asReceived<&Test::id>("id"),
    responseType("response_type"),
    asReceived<&Test::title>("title"),
    asReceived<&Test::testSeriesId>("test_series_id"),
    asReceived<&Test::freeFlag>("free_flag"),
    asReceived<&Test::time>("time"),
    asReceived<&Test::questions>("questions"),
    asReceived<&Test::marks>("marks"),
    asReceived<&Test::pdfUrl>("pdf_url"),
    asReceived<&Test::saveFlag>("save_flag"),
    asReceived<&Test::examTheme>("exam_theme"),
    asReceived<&Test::termsUrl>("terms_url"),
    asReceived<&Test::positiveMarks>("positive_marks"),
    asReceived<&Test::negativeMarks>("negative_marks"),
    optionalDateTimeOrEmptyText<&Test::dateTime>("date_time"),
    optionalDateTimeOrEmptyText<&Test::enddatetime>("enddatetime"),
    asReceived<&Test::type>("type"),
    asReceived<&Test::optionCount>("option_count"),
    asReceived<&Test::solutionUrl>("solution_url"),
    asReceived<&Test::solutionPdf>("solution_pdf"),
    asReceived<&Test::solutionPdf2>("solution_pdf2"),
    asReceived<&Test::maxTestAttempt>("max_test_attempt"),
    asReceived<&Test::showResult>("show_result"),
    asReceived<&Test::showRank>("show_rank"),
    asReceived<&Test::showSolutions>("show_solutions"),
    asReceived<&Test::showTotalStudents>("show_total_students"),
    optionalBoolean<&Test::isCompleted>("is_completed"),
    asReceived<&Test::remainingtime>("remainingtime"),
    asReceived<&Test::enableNegativeMarksForFifthOption>("enable_negative_marks_for_fifth_option"),
    asReceived<&Test::allQuestionCompulsary>("all_question_compulsary"),
    asReceived<&Test::isTestAttempted>("is_test_attempted"),
    asReceived<&Test::solutionsVideo>("solutions_video"),
    recordsOrEmpty<&Test::qna, &QNA::fromJson, &QNA::toJson>("QNA"),
});

} // namespace

// The rows name their members through the alias Test, which is this same type, so the table fits
// both functions.
TestPDFData TestPDFData::fromJson(const tk::Json& json)
{
    return readFields<Test>(json, kTestPdfDataFields);
}

// The keys come out in table order, so moving a row changes the written form even though reading
// looks its values up by key.
tk::Json TestPDFData::toJson() const
{
    return writeFields<Test>(*this, kTestPdfDataFields);
}
