#include "app/models/quizzes/subjective_test_attempt_result.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"
#include "toolkit/date/iso8601.h"

#include <array>

namespace {

using Result = SubjectiveTestAttemptResult;

// A text that must be there, read as a date-time; one that does not read
// gives none rather than failing the result.
template<auto member>
constexpr RecordField<Result> submissionTime(std::string_view key)
{
    return {key,
            [](const tk::StrictReader& json, std::string_view name, Result& result) {
                result.*member = tk::parseIso8601(json.text(name));
            },
            [](const Result& result) {
                const std::optional<QDateTime>& time = result.*member;
                return time ? tk::Json(tk::toIso8601String(*time)) : tk::Json();
            }};
}

// Wire order, which toJson keeps.
constexpr auto kSubjectiveTestAttemptResultFields = std::to_array<RecordField<Result>>({
    requiredText<&Result::id>("id"),
    requiredText<&Result::userId>("user_id"),
    requiredText<&Result::testId>("test_id"),
    optionalText<&Result::responsePdfLink>("response_pdf_link"),
    optionalText<&Result::marksObtained>("marks_obtained"),
    optionalText<&Result::section1Marks>("section_1_marks"),
    optionalText<&Result::section2Marks>("section_2_marks"),
    optionalText<&Result::section3Marks>("section_3_marks"),
    optionalText<&Result::section4Marks>("section_4_marks"),
    optionalText<&Result::section5Marks>("section_5_marks"),
    optionalText<&Result::section1Name>("section_1_name"),
    optionalText<&Result::section2Name>("section_2_name"),
    optionalText<&Result::section3Name>("section_3_name"),
    optionalText<&Result::section4Name>("section_4_name"),
    optionalText<&Result::section5Name>("section_5_name"),
    optionalText<&Result::resultPdfLink>("result_pdf_link"),
    optionalText<&Result::resultStatus>("result_status"),
    optionalText<&Result::remark>("remark"),
    submissionTime<&Result::attemptDatetime>("attempt_datetime"),
    submissionTime<&Result::resultDatetime>("result_datetime"),
    textOrEmpty<&Result::base64>("base64"),
    integerOr<&Result::rank, 0>("rank"),
    optionalText<&Result::solutionsVideo>("solutions_video"),
    optionalText<&Result::solutionPdfLink>("solution_pdf_link"),
    optionalRecords<&Result::qna, &QnaResponse::fromJson, &QnaResponse::toJson>("QNA"),
});

} // namespace

SubjectiveTestAttemptResult SubjectiveTestAttemptResult::fromJson(const tk::Json& json)
{
    return readFields<Result>(json, kSubjectiveTestAttemptResultFields);
}

tk::Json SubjectiveTestAttemptResult::toJson() const
{
    tk::Json json = writeFields<Result>(*this, kSubjectiveTestAttemptResultFields);
    if (!qna) {
        json.erase("QNA");
    }
    return json;
}
